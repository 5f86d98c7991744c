#ifndef VYWARN_H
#define VYWARN_H

#include <QString>

// Writes "file(line): message" as a Qt warning. The file path is cut to
// begin at its last "src" component ("\src\" or "/src/", either separator on
// either side, any letter case), so diagnostics read the same whatever folder
// the sources were built in. Without such a component, a path inside the
// source tree is given from the tree's root ("pluginsource/...").
void warnAtSource(const char* file, unsigned int line, const QString& message);

#define VY_WARN(message) warnAtSource(__FILE__, __LINE__, (message))

#endif
