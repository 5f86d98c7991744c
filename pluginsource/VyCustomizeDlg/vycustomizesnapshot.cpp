#include "vycustomizesnapshot.h"

#include "vyactionmgr.h"
#include "vyfileio.h"
#include "vyinterfacefile.h"
#include "vypanemgr.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct PartInfo
{
    const char* file;
    const char* name;   // for the user, in the dialog's translation context
    VyInterfaceFile::Kind kind;
};
const PartInfo kParts[VyCustomizeSnapshot::PartCount] = {
    {"tempactions.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Actions"), VyInterfaceFile::Actions},
    {"tempmenus.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Menus"), VyInterfaceFile::Menus},
    {"temptoolbars.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Tool Bars"), VyInterfaceFile::ToolBars},
    {"tempcustomactions.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Custom Actions"), VyInterfaceFile::CustomActions},
    {"templayout.vjx", QT_TRANSLATE_NOOP("VyCustomizeDlg", "Layout"), VyInterfaceFile::Layout},
};

// The size rides with the digest: a longer file is then refused unread.
QByteArray digestOf(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + ':' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

qint64 sizeIn(const QByteArray& digest)
{
    return digest.left(digest.indexOf(':')).toLongLong();
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    // A file already there is not ours.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (written && out.error() == QFileDevice::NoError)
        return true;
    out.remove();
    return false;
}

// The managers a part is written from and read into: the action manager's
// files go with its pane manager, the layout with the pane manager's
// action manager, as the managers' own save and load calls pair them.
struct Managers
{
    VyActionMgr* actions;
    VyPaneMgr* panes;
};
Managers managersFor(VyCustomizeSnapshot::Part part, VyActionMgr* actions, VyPaneMgr* panes)
{
    if (part == VyCustomizeSnapshot::Layout)
        return {panes ? panes->getActionMgr() : nullptr, panes};
    return {actions, actions ? actions->getPaneMgr() : nullptr};
}

} // namespace

VyCustomizeSnapshot::VyCustomizeSnapshot() = default;
VyCustomizeSnapshot::~VyCustomizeSnapshot() = default;

QByteArray VyCustomizeSnapshot::bytesOf(Part part, VyActionMgr* actions, VyPaneMgr* panes) const
{
    const Managers m = managersFor(part, actions, panes);
    if (!m.actions || (part == Layout && !m.panes))
        return QByteArray();
    return VyInterfaceFile::write(kParts[part].kind, m.actions, m.panes);
}

VyCustomizeSnapshot::Parts VyCustomizeSnapshot::take(const QString& tempRoot, VyActionMgr* actions, VyPaneMgr* panes)
{
    m_folder.reset(new QTemporaryDir(tempRoot + QStringLiteral("/vycustomize-XXXXXX")));
    Parts unsaved = 0;
    for (int p = 0; p < PartCount; ++p) {
        const Part part = Part(p);
        m_digest[part].clear();
        const QByteArray bytes = m_folder->isValid() ? bytesOf(part, actions, panes) : QByteArray();
        if (!bytes.isEmpty() && writeWhole(m_folder->filePath(QLatin1String(kParts[part].file)), bytes))
            m_digest[part] = digestOf(bytes);
        else
            unsaved |= only(part);
    }
    return unsaved;
}

QString VyCustomizeSnapshot::folder() const
{
    return m_folder && m_folder->isValid() ? m_folder->path() : QString();
}

QString VyCustomizeSnapshot::file(Part part) const
{
    return m_digest[part].isEmpty() ? QString() : m_folder->filePath(QLatin1String(kParts[part].file));
}

bool VyCustomizeSnapshot::differs(Part part, VyActionMgr* actions, VyPaneMgr* panes) const
{
    return m_digest[part].isEmpty() || digestOf(bytesOf(part, actions, panes)) != m_digest[part];
}

VyCustomizeSnapshot::Parts VyCustomizeSnapshot::restore(Parts parts, VyActionMgr* actions, VyPaneMgr* panes) const
{
    Parts failed = 0;
    for (int p = 0; p < PartCount; ++p) {
        if (parts & only(Part(p)) && !restorePart(Part(p), actions, panes))
            failed |= only(Part(p));
    }
    return failed;
}

bool VyCustomizeSnapshot::restorePart(Part part, VyActionMgr* actions, VyPaneMgr* panes) const
{
    // One file in memory at a time: a large interface's files together
    // would raise the dialog's peak memory.
    const QString path = file(part);
    QByteArray bytes;
    if (path.isEmpty() || !VyFileIO::readRegularFile(path, bytes, sizeIn(m_digest[part]))
        || digestOf(bytes) != m_digest[part])
        return false;
    // The load checks the whole file before it replaces anything.
    const Managers m = managersFor(part, actions, panes);
    return VyInterfaceFile::loadData(bytes, path, m.actions, m.panes);
}

QString VyCustomizeSnapshot::partNames(Parts parts)
{
    QStringList names;
    for (int p = 0; p < PartCount; ++p) {
        if (parts & only(Part(p)))
            names << QCoreApplication::translate("VyCustomizeDlg", kParts[p].name);
    }
    return names.join(QLatin1String(", "));
}
