#ifndef VYHOSTDESCRIBE_H
#define VYHOSTDESCRIBE_H

#include <QString>
#include <QStringList>

class VyHostPlugin;
class VyHostServices;

// The script interface of the plug-in's classes, as a script sees it on an
// engine set up as vyhost sets up its own (host globals, every class
// registered, the services published). For each class, in definition order
// (or the order named; a second global name finds its class too):
// - its identifier, its base classes and the names it is reached by;
// - its constructor forms, found by calling its constructor with 0 to 4
//   probe arguments: the argument classes its factory asks for at each
//   place ("value" where it looks no further), whether any arguments are
//   ignored, and what other arguments give (an error or no object); or that
//   scripts cannot create it, and which host global holds an instance;
// - the properties (type, read/write), slots and signals (signatures;
//   overloads, and slots hidden by a property of the same name, with the
//   bracket form that reaches them) and enumerations (with values) that the
//   class adds to the nearest registered base class, which is named.
// The base classes that inherits: lines name without a registered class of
// their own (VyScriptWrappedObject, QObject) are described too: by name, and
// after the registered ones when no name is given. Names that are neither
// go to *unknown, in the order given; the others are still described.
QString vyDescribeClasses(const VyHostPlugin& plugin, const VyHostServices& services, const QStringList& names,
                          QStringList* unknown);

#endif
