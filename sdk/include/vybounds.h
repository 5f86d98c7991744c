#ifndef VYBOUNDS_H
#define VYBOUNDS_H

#include <QtGlobal>

// The bounds the host and the plug-in set on what scripts, forms and files
// may ask for, in one place so that they agree with one another.
namespace VyBounds {

// A window (and so any single paint, which never exceeds its window) of at
// most this many pixels on a side and in all: a backing store of at most
// 256 MB, while scripts can ask for sizes up to Qt's QWIDGETSIZE_MAX.
constexpr qint64 kMaxWindowSide = qint64(1) << 15;
constexpr qint64 kMaxWindowArea = qint64(1) << 26;
// A strip that may run along a whole window side, such as a splitter's
// handle, is at most this thick.
constexpr qint64 kMaxStripThickness = kMaxWindowArea / kMaxWindowSide;

// Output of a started program that nobody has read, kept per channel: a
// program such as `yes` writes gigabytes in seconds.
constexpr qint64 kMaxUnreadOutput = qint64(1) << 24;

} // namespace VyBounds

#endif
