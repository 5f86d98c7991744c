#ifndef VYINTERFACEPARSER_P_H
#define VYINTERFACEPARSER_P_H

#include "vyinterfacecodec_p.h"

class QIODevice;

namespace VyInterfacePrivate {

// Reads and checks a whole interface file from device into out. allowBase:
// a layout may name base="default". False with *error (a line number and
// the reason) when the file is not a valid interface file.
bool parse(QIODevice* device, FileData& out, bool allowBase, QString* error);

} // namespace VyInterfacePrivate

#endif
