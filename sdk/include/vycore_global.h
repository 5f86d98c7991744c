#ifndef VYCORE_GLOBAL_H
#define VYCORE_GLOBAL_H

#include <QtCore/qglobal.h>

// vycore is a shared library; everything it declares for callers is exported.
#if defined(VYCORE_BUILD)
#  define VYCORE_EXPORT Q_DECL_EXPORT
#else
#  define VYCORE_EXPORT Q_DECL_IMPORT
#endif

#endif
