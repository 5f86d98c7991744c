#ifndef VYMENU_H
#define VYMENU_H

#include "vycore_global.h"

#include <QMenu>

class QAction;

// The host's popup menu: a QMenu with item calls in the host's style. An
// item's id rides on its action's data(); ids are the caller's and need
// not be unique.
//
// Scripts that receive a menu (for example while a view builds its context
// menu) add entries with addItem(text), which returns the new action (its
// triggered() signal is the script's hook), and addSeparator(). Actions
// belong to the menu and go with it.
class VYCORE_EXPORT VyMenu : public QMenu
{
    Q_OBJECT
public:
    explicit VyMenu(QWidget* parent = nullptr);
    ~VyMenu() override;

    // An entry that calls receiver's member (a SLOT() text) when chosen.
    QAction* addItem(const QString& text, const QObject* receiver, const char* member, int id = 0);

public slots:
    QAction* addItem(const QString& text, int id = 0);
    QAction* addSeparator(int id = 0);
    int count() const;
    // The text of the entry at index ("" for a separator or no entry).
    QString itemText(int index) const;
    int itemId(int index) const;
};

#endif
