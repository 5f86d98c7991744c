/*
 * Renders the current state of the managers as one XML text under a VyDump root. A null manager
 * leaves its own sections out, and the viewport part also needs includeViewport. The order of the
 * calls matters: attributes belong to the element just started, so an element's own values are
 * written before its children.
 */
#include "vyinterfacefile.h"
#include "vyinterfacewriter_p.h"
#include "vymousemodifier.h"
#include "vypane.h"
#include "vypanemgr.h"
#include "vyviewportmgr.h"
#include "vyviewtool.h"

using VyInterfacePrivate::Writer;

QString VyInterfaceFile::dump(VyActionMgr* actionMgr, VyPaneMgr* paneMgr, VyViewportMgr* viewportMgr,
                              bool includeViewport)
{
    Writer w(true);
    w.begin(QLatin1String("VyDump"));
    if (actionMgr) {
        w.inSection(QLatin1String("Actions"), [&] { w.actions(actionMgr); });
        w.inSection(QLatin1String("CustomActions"), [&] { w.customActions(actionMgr); });
        w.inSection(QLatin1String("Menus"), [&] { w.menus(actionMgr, paneMgr); });
    }
    if (paneMgr) {
        w.section(QLatin1String("Panes"));
        for (int i = 0; i < paneMgr->getNumPanes(); ++i) {
            VyPane* pane = paneMgr->getPane(i);
            w.raw().writeStartElement(QLatin1String("Pane"));
            w.attr(QLatin1String("name"), pane->getName());
            w.attr(QLatin1String("label"), pane->getLabel());
            // metaObject() is virtual, so this is the run-time class of the pane and not plain
            // VyPane.
            w.attr(QLatin1String("class"), QLatin1String(pane->metaObject()->className()));
            w.flag(QLatin1String("options"), pane->getOptionsMenu() != nullptr);
            w.raw().writeEndElement();
        }
        w.endSection();
        w.inSection(QLatin1String("ToolBars"), [&] { w.toolBars(paneMgr); });
        w.inSection(QLatin1String("Activities"), [&] { w.activities(paneMgr); });
    }
    if (viewportMgr && includeViewport) {
        w.section(QLatin1String("Viewport"));
        // These two are attributes of the Viewport element, so they come before the first
        // Accelerator.
        w.flag(QLatin1String("invertWheel"), viewportMgr->getInvertMouseWheel());
        w.number(QLatin1String("activeTool"), viewportMgr->getActiveToolIndex());
        // Operations are numbered from 1, so the count itself is a valid number: with three of
        // them the loop gives 1, 2 and 3.
        for (int op = 1; op <= VyViewportMgr::NumViewOperations; ++op) {
            w.raw().writeStartElement(QLatin1String("Accelerator"));
            w.attr(QLatin1String("operation"), VyViewportMgr::viewOperationName(op));
            w.number(QLatin1String("value"), viewportMgr->getMouseBtnAccelerator(op));
            w.raw().writeEndElement();
        }
        for (int op = 1; op <= VyViewportMgr::NumWheelOperations; ++op) {
            w.raw().writeStartElement(QLatin1String("Wheel"));
            w.number(QLatin1String("operation"), op);
            w.number(QLatin1String("value"), viewportMgr->getMouseWheelModifier(op));
            w.raw().writeEndElement();
        }
        for (int i = 0; i < viewportMgr->getNumTools(); ++i) {
            VyViewTool* tool = viewportMgr->getTool(i);
            w.raw().writeStartElement(QLatin1String("Tool"));
            w.attr(QLatin1String("name"), tool->getName());
            // The Tool element stays open through this loop, which nests its modifiers inside it.
            for (int m = 0; m < tool->getNumMouseModifiers(); ++m) {
                VyMouseModifier* mod = tool->getMouseModifier(m);
                w.raw().writeStartElement(QLatin1String("Modifier"));
                w.number(QLatin1String("type"), mod->getType());
                w.attr(QLatin1String("label"), mod->getLabel());
                w.number(QLatin1String("key"), mod->getModifierKey());
                w.raw().writeEndElement();
            }
            // Closes the Tool; the end inside the loop above closed a Modifier.
            w.raw().writeEndElement();
        }
        w.endSection();
    }
    w.end();
    // The bytes are UTF-8, so they are decoded as such and not as Latin-1.
    return QString::fromUtf8(w.bytes());
}
