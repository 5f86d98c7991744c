/*
 * A search field with a clear button that emits its current text when Enter is pressed.
 */
#include "vycloudlineedit.h"

VyCloudLineEdit::VyCloudLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
    setPlaceholderText(tr("Search"));
    connect(this, &QLineEdit::returnPressed, this, [this] { emit searchRequested(text()); });
}

VyCloudLineEdit::~VyCloudLineEdit() = default;
