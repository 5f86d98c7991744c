#ifndef VJTABWIDGET_H
#define VJTABWIDGET_H

#include "vjwidget.h"

#include <QScopedPointer>

class VyExtendedTabWidget;
class VyTabWidgetPrivate;

// Script wrapper of a new host tab widget under the parent wrapper's widget.
//
// Unlike other wrappers it gives back the very wrapper objects a script
// handed to it: the pages added through addTab/insertTab and the corner
// widget. It keeps them through guards and does not keep them alive; when
// the script has collected a page's wrapper while the page lives on, a new
// wrapper of the page is made and kept in its place. The list of page
// wrappers follows tab indices only as far as tabs are added and removed
// through this wrapper; lookups go by widget and stay right regardless.
//
// Both the Qt 4 index-based members and the Qt3 page-based ones are
// published. A change of the current page signals currentChanged(int), then
// currentChanged(VyWidget*).
class VyTabWidget : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int currentPage READ currentIndex WRITE setCurrentIndex)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)
    Q_PROPERTY(bool documentMode READ documentMode WRITE setDocumentMode)
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable)
    // An int for the TabPosition numbers; other numbers are ignored.
    Q_PROPERTY(int tabPosition READ tabPosition WRITE setTabPosition)
    Q_PROPERTY(bool tabsClosable READ tabsClosable WRITE setTabsClosable)
    Q_PROPERTY(bool usesScrollButtons READ usesScrollButtons WRITE setUsesScrollButtons)
public:
    enum TabPosition { North = 0, South = 1, West = 2, East = 3 };
    Q_ENUM(TabPosition)

    explicit VyTabWidget(VyWidget* parent);
    ~VyTabWidget() override;

    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    bool documentMode() const;
    void setDocumentMode(bool on);
    bool isMovable() const;
    void setMovable(bool on);
    int tabPosition() const;
    void setTabPosition(int position);
    bool tabsClosable() const;
    void setTabsClosable(bool on);
    bool usesScrollButtons() const;
    void setUsesScrollButtons(bool on);

public slots:
    int addTab(VyWidget* page, const QString& label);
    void clear();
    VyWidget* cornerWidget();
    VyWidget* currentWidget();
    int indexOf(VyWidget* page) const;
    int insertTab(int index, VyWidget* page, const QString& label);
    bool isTabEnabled(int index) const;
    void removeTab(int index);
    void setCornerWidget(VyWidget* widget);
    void setTabEnabled(int index, bool enable);
    void setTabText(int index, const QString& label);
    void setTabToolTip(int index, const QString& tip);
    void setTabWhatsThis(int index, const QString& text);
    QString tabText(int index) const;
    QString tabToolTip(int index) const;
    QString tabWhatsThis(int index) const;
    VyWidget* widget(int index);
    void setCurrentWidget(VyWidget* page);

    // The Qt3 page-based names.
    void changeTab(VyWidget* page, const QString& label) { setTabText(indexOf(page), label); }
    VyWidget* currentPageWidget() { return currentWidget(); }
    void insertTab(VyWidget* child, const QString& label, int index) { insertTab(index, child, label); }
    void insertTab(VyWidget* child, const QString& label) { insertTab(-1, child, label); }
    bool isTabEnabled(VyWidget* page) const { return isTabEnabled(indexOf(page)); }
    QString label(int index) const { return tabText(index); }
    VyWidget* page(int index) { return widget(index); }
    void removeTabToolTip(VyWidget* page) { setTabToolTip(indexOf(page), QString()); }
    void setTabEnabled(VyWidget* page, bool enable) { setTabEnabled(indexOf(page), enable); }
    void setTabLabel(VyWidget* page, const QString& label) { setTabText(indexOf(page), label); }
    void setTabToolTip(VyWidget* page, const QString& tooltip) { setTabToolTip(indexOf(page), tooltip); }
    QString tabLabel(VyWidget* page) const { return tabText(indexOf(page)); }
    QString tabToolTip(VyWidget* page) const { return tabToolTip(indexOf(page)); }
    void removePage(VyWidget* page) { removeTab(indexOf(page)); }
    void setCurrentPage(int index) { setCurrentIndex(index); }
    void showPage(VyWidget* page) { setCurrentWidget(page); }

signals:
    void currentChanged(int index);
    void tabCloseRequested(int index);
    void currentChanged(VyWidget* page);

private slots:
    void updateCurrent(int index);

private:
    VyExtendedTabWidget* tabs() const;
    // The kept wrapper of the page widget, or null when it was not added
    // through this wrapper. Made anew when the script has collected it.
    VyWidget* findPageWrapper(QWidget* page);
    // Sends currentChanged(VyWidget*) for the page at index, when known.
    void announcePage(int index);

    QScopedPointer<VyTabWidgetPrivate> d;
};

#endif
