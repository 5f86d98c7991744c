/*
 * Gives scripts a Q3Header through a wrapper that forwards calls down and relays signals up. Both
 * constructors end in init, which names the wrapper and connects the header's signals to its own
 * of the same names. The property methods fetch the header again on each call, and give false or
 * do nothing when header() answers null. The wrapper deletes just the header it made for a null
 * argument.
 */
#include "vjheader.h"

#include "q3header.h"

VyHeader::VyHeader(VyWidget* parent) : VyWidget(new Q3Header(widgetOf(parent)))
{
    init(header());
}

VyHeader::VyHeader(Q3Header* header) : VyWidget(header ? header : new Q3Header)
{
    m_ownsHeader = !header;
    // The parameter hides the method of the same name, so this-> is needed to reach the header
    // really wrapped. With a null argument the parameter would leave init nothing to connect.
    init(this->header());
}

VyHeader::~VyHeader()
{
    // False for a header passed in or made under a parent, which this wrapper must leave alone.
    if (m_ownsHeader)
        delete header();
}

void VyHeader::init(Q3Header* header)
{
    setObjectName(QStringLiteral("Header"));
    if (!header)
        return;
    // clicked and pressed overload QAbstractItemView's index signals.
    connect(header, qOverload<int>(&Q3Header::clicked), this, &VyHeader::clicked);
    connect(header, qOverload<int>(&Q3Header::pressed), this, &VyHeader::pressed);
    connect(header, &Q3Header::released, this, &VyHeader::released);
    connect(header, &Q3Header::sizeChange, this, &VyHeader::sizeChange);
    connect(header, &Q3Header::indexChange, this, &VyHeader::indexChange);
    connect(header, &Q3Header::sectionHandleDoubleClicked, this, &VyHeader::sectionHandleDoubleClicked);
}

Q3Header* VyHeader::header() const { return qobject_cast<Q3Header*>(widget()); }

bool VyHeader::isMovingEnabled() const { VY_GUARD_OR(headerWidget, header(), false); return headerWidget->isMovingEnabled(); }
void VyHeader::setMovingEnabled(bool on) { VY_GUARD_OR(headerWidget, header(), ); headerWidget->setMovingEnabled(on); }
bool VyHeader::isStretchEnabled() const { VY_GUARD_OR(headerWidget, header(), false); return headerWidget->isStretchEnabled(); }
void VyHeader::setStretchEnabled(bool on) { VY_GUARD_OR(headerWidget, header(), ); headerWidget->setStretchEnabled(on); }
// The one-argument click and resize forms pass section -1 to these overloads.
void VyHeader::setClickEnabled(bool yesNo, int section) { VY_GUARD_OR(headerWidget, header(), ); headerWidget->setClickEnabled(yesNo, section); }
void VyHeader::setResizeEnabled(bool yesNo, int section) { VY_GUARD_OR(headerWidget, header(), ); headerWidget->setResizeEnabled(yesNo, section); }
void VyHeader::setStretchEnabled(bool yesNo, int section) { VY_GUARD_OR(headerWidget, header(), ); headerWidget->setStretchEnabled(yesNo, section); }
bool VyHeader::isClickEnabled(int section) const { VY_GUARD_OR(headerWidget, header(), false); return headerWidget->isClickEnabled(section); }
bool VyHeader::isResizeEnabled(int section) const { VY_GUARD_OR(headerWidget, header(), false); return headerWidget->isResizeEnabled(section); }
bool VyHeader::isStretchEnabled(int section) const { VY_GUARD_OR(headerWidget, header(), false); return headerWidget->isStretchEnabled(section); }
