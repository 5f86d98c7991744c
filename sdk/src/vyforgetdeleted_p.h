#ifndef VYFORGETDELETED_P_H
#define VYFORGETDELETED_P_H

#include <QList>

// For the managers' lists of objects that may be deleted from outside (a
// script can call deleteLater on any QObject it reaches): drops the deleted
// object and keeps an index into the list (the current activity, the active
// tool) on the same item. When the deleted object was that item, the index
// moves to the next item, or the one before it at the end (-1 once the list
// is empty), and *currentChanged is set. False when the list did not hold it.
// The hooks pass the pointer they captured when they connected: a cast of
// destroyed()'s QObject back to T would name an object that is no longer a T.
template <class T>
bool vyForgetDeleted(QList<T*>& list, T* gone, int& current, bool* currentChanged)
{
    const int at = list.indexOf(gone);
    *currentChanged = false;
    if (at < 0)
        return false;
    list.removeAt(at);
    if (at < current) {
        --current;
    } else if (at == current) {
        if (current >= list.size())
            --current;
        *currentChanged = true;
    }
    return true;
}

#endif
