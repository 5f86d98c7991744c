#include "vjtabwidget.h"
#include "vjadopt.h"

#include "vyextendedtabwidget.h"

#include <QList>
#include <QMetaMethod>
#include <QPointer>

namespace {

// A page as the script handed it over: its wrapper (which the script may
// collect) and its widget, each guarded on its own.
struct PageEntry
{
    QPointer<VyWidget> wrapper;
    QPointer<QWidget> widget;
};

} // namespace

class VyTabWidgetPrivate
{
public:
    QList<PageEntry> pageWrappers;
    PageEntry cornerWrapper;

    // The kept wrapper of entry, made anew over the entry's widget when the
    // script has collected the one it gave.
    static VyWidget* wrapperOf(PageEntry& entry)
    {
        if (!entry.wrapper && entry.widget)
            entry.wrapper = new VyWidget(entry.widget.data());
        return entry.wrapper;
    }
};

#define VY_TABS_OR(fallback) \
    VyExtendedTabWidget* const t = tabs(); \
    if (!t) \
        return fallback

VyTabWidget::VyTabWidget(VyWidget* parent)
    : VyWidget(new VyExtendedTabWidget(widgetOf(parent), true)), d(new VyTabWidgetPrivate)
{
    setObjectName(QStringLiteral("TabWidget"));
    VyExtendedTabWidget* t = tabs();
    connect(t, &QTabWidget::currentChanged, this, qOverload<int>(&VyTabWidget::currentChanged));
    connect(t, &QTabWidget::tabCloseRequested, this, &VyTabWidget::tabCloseRequested);
    connect(t, &QTabWidget::currentChanged, this, &VyTabWidget::updateCurrent);
}

VyTabWidget::~VyTabWidget() = default;

VyExtendedTabWidget* VyTabWidget::tabs() const { return qobject_cast<VyExtendedTabWidget*>(VyWidget::widget()); }

int VyTabWidget::count() const { VY_TABS_OR(0); return t->count(); }
int VyTabWidget::currentIndex() const { VY_TABS_OR(-1); return t->currentIndex(); }
void VyTabWidget::setCurrentIndex(int index) { VY_TABS_OR(); t->setCurrentIndex(index); }
bool VyTabWidget::documentMode() const { VY_TABS_OR(false); return t->documentMode(); }
void VyTabWidget::setDocumentMode(bool on) { VY_TABS_OR(); t->setDocumentMode(on); }
bool VyTabWidget::isMovable() const { VY_TABS_OR(false); return t->isMovable(); }
void VyTabWidget::setMovable(bool on) { VY_TABS_OR(); t->setMovable(on); }
int VyTabWidget::tabPosition() const { VY_TABS_OR(North); return int(t->tabPosition()); }

void VyTabWidget::setTabPosition(int position)
{
    VY_TABS_OR();
    if (position >= North && position <= East)
        t->setTabPosition(QTabWidget::TabPosition(position));
}

bool VyTabWidget::tabsClosable() const { VY_TABS_OR(false); return t->tabsClosable(); }
void VyTabWidget::setTabsClosable(bool on) { VY_TABS_OR(); t->setTabsClosable(on); }
bool VyTabWidget::usesScrollButtons() const { VY_TABS_OR(false); return t->usesScrollButtons(); }
void VyTabWidget::setUsesScrollButtons(bool on) { VY_TABS_OR(); t->setUsesScrollButtons(on); }

int VyTabWidget::indexOf(VyWidget* page) const
{
    VY_TABS_OR(-1);
    QWidget* w = widgetOf(page);
    return w ? t->indexOf(w) : -1;
}

bool VyTabWidget::isTabEnabled(int index) const { VY_TABS_OR(false); return t->isTabEnabled(index); }
void VyTabWidget::setTabEnabled(int index, bool enable) { VY_TABS_OR(); t->setTabEnabled(index, enable); }
void VyTabWidget::setTabText(int index, const QString& label) { VY_TABS_OR(); t->setTabText(index, label); }
void VyTabWidget::setTabToolTip(int index, const QString& tip) { VY_TABS_OR(); t->setTabToolTip(index, tip); }
void VyTabWidget::setTabWhatsThis(int index, const QString& text) { VY_TABS_OR(); t->setTabWhatsThis(index, text); }
QString VyTabWidget::tabText(int index) const { VY_TABS_OR(QString()); return t->tabText(index); }
QString VyTabWidget::tabToolTip(int index) const { VY_TABS_OR(QString()); return t->tabToolTip(index); }
QString VyTabWidget::tabWhatsThis(int index) const { VY_TABS_OR(QString()); return t->tabWhatsThis(index); }

int VyTabWidget::addTab(VyWidget* page, const QString& label)
{
    return insertTab(-1, page, label);
}

// The host appends for an index out of its range (addTab is insert at -1);
// the kept wrapper goes to the index the host reports, or to the end when
// the list is shorter (tabs added by other means).
int VyTabWidget::insertTab(int index, VyWidget* page, const QString& label)
{
    VY_TABS_OR(-1);
    QWidget* w = widgetOf(page);
    if (!vyCanAdopt(t, w))
        return -1;
    const int at = t->insertTab(index, w, label);
    if (at >= 0)
        d->pageWrappers.insert(qMin(at, d->pageWrappers.size()), PageEntry{page, w});
    return at;
}

void VyTabWidget::removeTab(int index)
{
    VY_TABS_OR();
    if (index >= 0 && index < d->pageWrappers.size())
        d->pageWrappers.removeAt(index);
    t->removeTab(index);
}

void VyTabWidget::clear()
{
    VY_TABS_OR();
    d->pageWrappers.clear();
    t->clear();
}

VyWidget* VyTabWidget::findPageWrapper(QWidget* page)
{
    if (!page)
        return nullptr;
    for (PageEntry& entry : d->pageWrappers)
        if (entry.widget == page)
            return VyTabWidgetPrivate::wrapperOf(entry);
    return nullptr;
}

VyWidget* VyTabWidget::widget(int index)
{
    VY_TABS_OR(nullptr);
    return findPageWrapper(t->widget(index));
}

VyWidget* VyTabWidget::currentWidget()
{
    VY_TABS_OR(nullptr);
    return findPageWrapper(t->currentWidget());
}

void VyTabWidget::announcePage(int index)
{
    VY_TABS_OR();
    QWidget* page = t->widget(index);
    // A wrapper is only remade for a receiver: unsent, nobody would own it.
    if (!page || !isSignalConnected(QMetaMethod::fromSignal(qOverload<VyWidget*>(&VyTabWidget::currentChanged))))
        return;
    if (VyWidget* wrapper = findPageWrapper(page))
        emit currentChanged(wrapper);
}

// The host signals the current-index change first (currentChanged(int) and
// this page announcement); the page form is then sent once more, also when
// the page was current already.
void VyTabWidget::setCurrentWidget(VyWidget* page)
{
    VY_TABS_OR();
    QWidget* w = widgetOf(page);
    if (!w)
        return;
    t->setCurrentWidget(w);
    announcePage(t->indexOf(w));
}

void VyTabWidget::updateCurrent(int index)
{
    announcePage(index);
}

void VyTabWidget::setCornerWidget(VyWidget* widget)
{
    VY_TABS_OR();
    QWidget* w = widgetOf(widget);
    if (!vyCanAdopt(t, w))
        return;
    d->cornerWrapper = PageEntry{widget, w};
    t->setCornerWidget(w, Qt::TopRightCorner);
}

// Only while the kept widget is still the host's corner widget: one set by
// other means has no wrapper here.
VyWidget* VyTabWidget::cornerWidget()
{
    VY_TABS_OR(nullptr);
    QWidget* corner = t->cornerWidget(Qt::TopRightCorner);
    if (!corner || d->cornerWrapper.widget != corner)
        return nullptr;
    return VyTabWidgetPrivate::wrapperOf(d->cornerWrapper);
}
