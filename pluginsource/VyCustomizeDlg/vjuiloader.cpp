#include "vjuiloader.h"
#include "vjlayout.h"
#include "vjuiloadercheck.h"
#include "vywarn.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLayout>
#include <QUiLoader>

VyUiLoader::VyUiLoader() : QObject(nullptr), m_loader(new QUiLoader(this))
{
    // QUiLoader starts with every designer plug-in folder of the Qt
    // installation; it loads those libraries as soon as a form names a class
    // it does not know. A form must not decide which code runs, so the
    // folders are the script's choice alone.
    m_loader->clearPluginPaths();
}

// The QUiLoader goes first, while this object is still whole.
VyUiLoader::~VyUiLoader()
{
    delete m_loader;
    m_loader = nullptr;
}

VyWidget* VyUiLoader::load(const QString& filename, VyWidget* parentWidget)
{
    if (!QFile::exists(filename)) {
        VY_WARN(QStringLiteral("File: %1 does not exist").arg(filename));
        return nullptr;
    }
    QWidget* parent = VyWidget::widgetOf(parentWidget);
    // A parent whose widget is gone would leave the form without the owner
    // the script meant to give it.
    if (parentWidget && !parent)
        return nullptr;
    // A folder holds no form; QUiLoader says so without a word.
    if (QFileInfo(filename).isDir())
        return nullptr;
    QByteArray form;
    QString why;
    if (!VyUiFormCheck::read(filename, m_loader->workingDirectory(), form, &why)) {
        VY_WARN(QStringLiteral("Form %1 not loaded: %2").arg(filename, why));
        return nullptr;
    }
    QBuffer buffer(&form);
    buffer.open(QIODevice::ReadOnly);
    QWidget* built = m_loader->load(&buffer, parent);
    // QUiLoader's own warning names a line but not the file.
    if (!built)
        VY_WARN(QStringLiteral("Form %1 not loaded: %2").arg(filename, m_loader->errorString()));
    return built ? new VyUiWidget(built) : nullptr;
}

VyLayout* VyUiLoader::createLayout(const QString& className, QObject* parent, const QString& name)
{
    if (!parent) {
        VY_WARN(QStringLiteral("Invalid parent handed to VyUiLoader::createLayout()"));
        return nullptr;
    }
    QLayout* layout = m_loader->createLayout(className, parent, name);
    if (!layout)
        return nullptr;
    auto* wrapper = new VyLayout(layout);
    // Where the layout lives follows its parent. A layout the loader set on a
    // widget stays that widget's: a top-level layout whose QObject parent is
    // no widget breaks QLayout, which takes that parent for the widget it
    // manages. A layout parent takes the new layout in as an item, as it
    // would while a form is built. Any other layout has no owner yet and is
    // kept by its wrapper.
    if (!layout->parent()) {
        if (auto* parentLayout = qobject_cast<QLayout*>(parent)) {
            layout->setParent(parentLayout);
            parentLayout->addItem(layout);
        } else {
            layout->setParent(wrapper);
        }
    }
    return wrapper;
}

VyWidget* VyUiLoader::createWidget(const QString& className, VyWidget* parent, const QString& name)
{
    QWidget* parentWidget = VyWidget::widgetOf(parent);
    if (!parentWidget) {
        VY_WARN(QStringLiteral("Invalid parent handed to VyUiLoader::createWidget()"));
        return nullptr;
    }
    QWidget* built = m_loader->createWidget(className, parentWidget, name);
    return built ? new VyUiWidget(built) : nullptr;
}

void VyUiLoader::addPluginPath(const QString& path) { m_loader->addPluginPath(path); }
void VyUiLoader::clearPluginPaths() { m_loader->clearPluginPaths(); }
QStringList VyUiLoader::pluginPaths() const { return m_loader->pluginPaths(); }
QStringList VyUiLoader::availableWidgets() const { return m_loader->availableWidgets(); }
QStringList VyUiLoader::availableLayouts() const { return m_loader->availableLayouts(); }
void VyUiLoader::setWorkingDirectory(const QString& dir) { m_loader->setWorkingDirectory(QDir(dir)); }
QString VyUiLoader::workingDirectory() const { return m_loader->workingDirectory().absolutePath(); }

// ---------------------------------------------------------------------------

VyUiWidget::VyUiWidget(QWidget* widget) : VyWidget(widget)
{
    setObjectName(QStringLiteral("UIWidget"));
}

// A widget nobody took over goes with its wrapper; later, because the
// wrapper may be going from within one of the widget's own signals.
VyUiWidget::~VyUiWidget()
{
    QWidget* w = widget();
    if (w && !w->parentWidget()) {
        w->deleteLater();
        setWrappedObject(nullptr);
    }
}
