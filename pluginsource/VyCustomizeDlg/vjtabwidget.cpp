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

int VyTabWidget::count() const { VY_GUARD_OR(tabWidget, tabs(), 0); return tabWidget->count(); }
int VyTabWidget::currentIndex() const { VY_GUARD_OR(tabWidget, tabs(), -1); return tabWidget->currentIndex(); }
void VyTabWidget::setCurrentIndex(int index) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setCurrentIndex(index); }
bool VyTabWidget::documentMode() const { VY_GUARD_OR(tabWidget, tabs(), false); return tabWidget->documentMode(); }
void VyTabWidget::setDocumentMode(bool on) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setDocumentMode(on); }
bool VyTabWidget::isMovable() const { VY_GUARD_OR(tabWidget, tabs(), false); return tabWidget->isMovable(); }
void VyTabWidget::setMovable(bool on) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setMovable(on); }
int VyTabWidget::tabPosition() const { VY_GUARD_OR(tabWidget, tabs(), North); return int(tabWidget->tabPosition()); }

void VyTabWidget::setTabPosition(int position)
{
    VY_GUARD_OR(tabWidget, tabs(), );
    if (position >= North && position <= East)
        tabWidget->setTabPosition(QTabWidget::TabPosition(position));
}

bool VyTabWidget::tabsClosable() const { VY_GUARD_OR(tabWidget, tabs(), false); return tabWidget->tabsClosable(); }
void VyTabWidget::setTabsClosable(bool on) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setTabsClosable(on); }
bool VyTabWidget::usesScrollButtons() const { VY_GUARD_OR(tabWidget, tabs(), false); return tabWidget->usesScrollButtons(); }
void VyTabWidget::setUsesScrollButtons(bool on) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setUsesScrollButtons(on); }

int VyTabWidget::indexOf(VyWidget* page) const
{
    VY_GUARD_OR(tabWidget, tabs(), -1);
    QWidget* w = widgetOf(page);
    return w ? tabWidget->indexOf(w) : -1;
}

bool VyTabWidget::isTabEnabled(int index) const { VY_GUARD_OR(tabWidget, tabs(), false); return tabWidget->isTabEnabled(index); }
void VyTabWidget::setTabEnabled(int index, bool enable) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setTabEnabled(index, enable); }
void VyTabWidget::setTabText(int index, const QString& label) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setTabText(index, label); }
void VyTabWidget::setTabToolTip(int index, const QString& tip) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setTabToolTip(index, tip); }
void VyTabWidget::setTabWhatsThis(int index, const QString& text) { VY_GUARD_OR(tabWidget, tabs(), ); tabWidget->setTabWhatsThis(index, text); }
QString VyTabWidget::tabText(int index) const { VY_GUARD_OR(tabWidget, tabs(), QString()); return tabWidget->tabText(index); }
QString VyTabWidget::tabToolTip(int index) const { VY_GUARD_OR(tabWidget, tabs(), QString()); return tabWidget->tabToolTip(index); }
QString VyTabWidget::tabWhatsThis(int index) const { VY_GUARD_OR(tabWidget, tabs(), QString()); return tabWidget->tabWhatsThis(index); }

int VyTabWidget::addTab(VyWidget* page, const QString& label)
{
    return insertTab(-1, page, label);
}

// The host appends for an index out of its range (addTab is insert at -1);
// the kept wrapper goes to the index the host reports, or to the end when
// the list is shorter (tabs added by other means).
int VyTabWidget::insertTab(int index, VyWidget* page, const QString& label)
{
    VY_GUARD_OR(tabWidget, tabs(), -1);
    QWidget* w = widgetOf(page);
    if (!vyCanAdopt(tabWidget, w))
        return -1;
    const int at = tabWidget->insertTab(index, w, label);
    if (at >= 0)
        d->pageWrappers.insert(qMin(at, d->pageWrappers.size()), PageEntry{page, w});
    return at;
}

void VyTabWidget::removeTab(int index)
{
    VY_GUARD_OR(tabWidget, tabs(), );
    if (index >= 0 && index < d->pageWrappers.size())
        d->pageWrappers.removeAt(index);
    tabWidget->removeTab(index);
}

void VyTabWidget::clear()
{
    VY_GUARD_OR(tabWidget, tabs(), );
    d->pageWrappers.clear();
    tabWidget->clear();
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
    VY_GUARD_OR(tabWidget, tabs(), nullptr);
    return findPageWrapper(tabWidget->widget(index));
}

VyWidget* VyTabWidget::currentWidget()
{
    VY_GUARD_OR(tabWidget, tabs(), nullptr);
    return findPageWrapper(tabWidget->currentWidget());
}

void VyTabWidget::announcePage(int index)
{
    VY_GUARD_OR(tabWidget, tabs(), );
    QWidget* page = tabWidget->widget(index);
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
    VY_GUARD_OR(tabWidget, tabs(), );
    QWidget* w = widgetOf(page);
    if (!w)
        return;
    tabWidget->setCurrentWidget(w);
    announcePage(tabWidget->indexOf(w));
}

void VyTabWidget::updateCurrent(int index)
{
    announcePage(index);
}

void VyTabWidget::setCornerWidget(VyWidget* widget)
{
    VY_GUARD_OR(tabWidget, tabs(), );
    QWidget* w = widgetOf(widget);
    if (!vyCanAdopt(tabWidget, w))
        return;
    d->cornerWrapper = PageEntry{widget, w};
    tabWidget->setCornerWidget(w, Qt::TopRightCorner);
}

// Only while the kept widget is still the host's corner widget: one set by
// other means has no wrapper here.
VyWidget* VyTabWidget::cornerWidget()
{
    VY_GUARD_OR(tabWidget, tabs(), nullptr);
    QWidget* corner = tabWidget->cornerWidget(Qt::TopRightCorner);
    if (!corner || d->cornerWrapper.widget != corner)
        return nullptr;
    return VyTabWidgetPrivate::wrapperOf(d->cornerWrapper);
}
