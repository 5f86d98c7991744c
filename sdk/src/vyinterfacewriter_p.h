#ifndef VYINTERFACEWRITER_P_H
#define VYINTERFACEWRITER_P_H

#include "vyinterfacecodec_p.h"
#include "vyinterfacefile.h"

class VyActionMenu;
class VyActionMgr;
class VyPaneMgr;

namespace VyInterfacePrivate {

// Writes the interface model's parts as the files hold them. A full writer
// (the dump's) also writes what a file does not restore (texts,
// descriptions, groups, checkable).
class Writer
{
public:
    explicit Writer(bool full) : m_full(full) {}

    QByteArray bytes() const { return w.bytes(); }

    void begin(QLatin1String root)
    {
        w.writeStartDocument();
        w.writeStartElement(root);
        number(QLatin1String("version"), kVersion);
    }
    void end()
    {
        w.writeEndElement();
        w.writeEndDocument();
    }

    template <class Text>
    void attr(QLatin1String name, const Text& value)
    {
        if (isSafe(value, false))
            w.writeAttribute(name, value);
        else
            w.writeAttribute(name, escape(value, false), QLatin1String(".x"));
    }
    void flag(QLatin1String name, bool value) { w.writeAttribute(name, QLatin1String(value ? "1" : "0")); }
    void number(QLatin1String name, int value) { w.writeAttribute(name, QByteArray::number(value)); }

    void actions(VyActionMgr* mgr);
    void customActions(VyActionMgr* mgr);
    void menuEntries(const VyActionMenu* menu, int depth = 0);
    void menuOwner(QLatin1String element, QLatin1String keyAttr, const QString& key, const VyActionMenu* menu,
                   const QString& label = QString());
    void menus(VyActionMgr* mgr, VyPaneMgr* paneMgr);
    void toolBars(VyPaneMgr* paneMgr);
    void activities(VyPaneMgr* paneMgr);

    void section(QLatin1String name)
    {
        w.writeStartElement(name);
    }
    void endSection() { w.writeEndElement(); }
    // One element named name around what body writes.
    template <class Body>
    void inSection(QLatin1String name, Body body)
    {
        section(name);
        body();
        endSection();
    }

    XmlBytes& raw() { return w; }

private:
    bool m_full;
    XmlBytes w;
};

// The root element of a file of this kind.
const char* rootName(VyInterfaceFile::Kind kind);
// One whole file of this kind.
void writeKind(Writer& w, VyInterfaceFile::Kind kind, VyActionMgr* mgr, VyPaneMgr* paneMgr, const QString& layoutName);

} // namespace VyInterfacePrivate

#endif
