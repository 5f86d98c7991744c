#ifndef VJPOPUPMENU_H
#define VJPOPUPMENU_H

#include "vjwidget.h"

#include <QPixmap>
#include <QPoint>
#include <QScriptValue>

class QAction;
class QMenu;

// Script wrapper of a QMenu with the item interface of older popup menus:
// items are addressed by integer id or by position, `exec` answers the id of
// the chosen item, and a script function can be connected to one item.
//
// An item is one of the menu's actions. Its id rides on the action as the
// dynamic property "_vy_id" (an action without it reads 0; the menu never
// picks ids, and ids need not be unique); a lookup by id takes the first
// action with that id. Text and pixmap items are actions owned by this
// wrapper, so they go when the wrapper goes; separators belong to the menu
// and submenu items to their submenu. A submenu insert without a submenu
// makes a plain item; one that would make a cycle of submenus inserts
// nothing. Removing an item never deletes it.
class VyPopupMenu : public VyWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool tearOff READ isTearOffEnabled WRITE setTearOffEnabled)

public:
    explicit VyPopupMenu(VyWidget* parent);

    // Only matters to setItemChecked: whether checking an item that is not
    // checkable makes it checkable first.
    bool isCheckable() const;
    void setCheckable(bool on);
    bool isTearOffEnabled() const;
    void setTearOffEnabled(bool on);

public slots:
    int exec();
    int exec(const QPoint& pos, int indexAtPoint);
    void popup(const QPoint& pos, int indexAtPoint);
    int numItems() const;
    void setActiveItem(int id);
    int idAt(int index) const;
    // A point object matches idAt(int) as well: scripts call this one as
    // m["idAt(QPoint)"]({x: 10, y: 20}).
    int idAt(const QPoint& pos) const;
    int insertTearOffHandle(int a = 0, int b = 0);

    // Widget items are not supported: inserts nothing and answers -1.
    int insertItem(QWidget* widget, int id = -1, int index = -1);
    // A non-empty string makes a text item, a pixmap a pixmap item.
    int insertItem(const QScriptValue& value, int id = -1, int index = -1);
    int insertItem(const QScriptValue& value, QMenu* popup, int id = -1, int index = -1);
    int insertItem(const QPixmap& pixmap, const QString& text, int id = -1, int index = -1);
    int insertTextItem(const QString& text, int id = -1, int index = -1);
    int insertPixmapItem(const QPixmap& pixmap, int id = -1, int index = -1);
    int insertSubmenuItem(const QPixmap& pixmap, const QString& text, QMenu* popup, int id = -1, int index = -1);
    int insertTextSubmenuItem(const QString& text, QMenu* popup, int id = -1, int index = -1);
    int insertPixmapSubmenuItem(const QPixmap& pixmap, QMenu* popup, int id = -1, int index = -1);
    int insertSeparator(int index = -1);
    void removeItem(int id);
    void removeItemAt(int index);
    void clear();

    QString text(int id) const;
    void setText(int id, const QString& text);
    QPixmap pixmap(int id) const;
    void setPixmap(int id, const QPixmap& pixmap);
    void changeItem(int id, const QScriptValue& value);
    // Hidden by the widget's whatsThis property: scripts call it as
    // m["whatsThis(int)"](id).
    QString whatsThis(int id) const;
    void setWhatsThis(int id, const QString& text);
    bool isItemEnabled(int id) const;
    void setItemEnabled(int id, bool yesNo);
    bool isItemCheckable(int id) const;
    void setItemCheckable(int id, bool yesNo);
    bool isItemChecked(int id) const;
    void setItemChecked(int id, bool yesNo);
    bool isItemVisible(int id) const;
    void setItemVisible(int id, bool yesNo);
    int itemParameter(int id) const;
    bool setItemParameter(int id, int param);
    bool connectItem(int id, const QScriptValue& thisObject, const QScriptValue& functionRef);
    bool disconnectItem(int id, const QScriptValue& thisObject, const QScriptValue& functionRef);
    void updateItem(int id) { Q_UNUSED(id); }

signals:
    void activated(int id);
    void highlighted(int id);
    void aboutToShow();
    void aboutToHide();

private slots:
    void emitActivated(QAction* action);
    void emitHighlighted(QAction* action);

private:
    QMenu* menu() const;
    QAction* findItem(int id) const;
    QAction* itemAt(int index) const;
    int insert(const QPixmap& pixmap, const QString& text, QMenu* popup, int id, int index);
    int insertValue(const QScriptValue& value, QMenu* popup, int id, int index);
    void place(QAction* action, int index);
    bool resolveConnection(int id, const QScriptValue& thisObject, const QScriptValue& functionRef,
                           QAction** action, QScriptValue* receiver, QScriptValue* function) const;
};

#endif
