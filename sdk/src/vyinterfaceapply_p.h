#ifndef VYINTERFACEAPPLY_P_H
#define VYINTERFACEAPPLY_P_H

#include "vyinterfacecodec_p.h"

class VyActionMgr;
class VyPaneMgr;

namespace VyInterfacePrivate {

// Puts what a valid file held into the managers: each section present
// replaces its part whole. Names the host does not have are skipped and
// told in one warning naming source.
void apply(const FileData& data, const QString& source, VyActionMgr* mgr, VyPaneMgr* paneMgr);

} // namespace VyInterfacePrivate

#endif
