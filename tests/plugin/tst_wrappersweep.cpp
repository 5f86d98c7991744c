// Calls every published slot and property of every script class with null
// arguments on a live object, and again once the wrapped object is gone.
// Nothing may crash or trip the sanitizers.
//
// Every class is swept: those scripts cannot construct are made the way
// scripts receive them. A wrapped widget that outlives q (a dialog lives
// under the host's dialog parent) is deleted before the second sweep.

#include "vyscripttest.h"

#include "vyapp.h"
#include "vyclassfactory.h"
#include "vymainwindow.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Scripts that make an instance of a class without a usable constructor.
QString recipe(const QString& className)
{
    static const QHash<QString, QString> recipes = {
        {QStringLiteral("VyLayout"), QStringLiteral("(function() { var x = new VyWidget(q); new VyVBoxLayout(x); return x.getLayout(); })()")},
        {QStringLiteral("VyButton"), QStringLiteral("(function() { var g = new VyButtonGroup(new VyWidget(q));"
                                                    " g.insert(new VyPushButton(g), 1); return g.button(1); })()")},
        {QStringLiteral("VyListViewItem"), QStringLiteral("new VyListViewItem(new VyListView(new VyWidget(q)))")},
        {QStringLiteral("VyCheckListItem"), QStringLiteral("new VyCheckListItem(new VyListView(new VyWidget(q)))")},
    };
    return recipes.value(className);
}

// The widget a wrapper stands for, if it has one.
QWidget* wrappedWidget(QObject* wrapper)
{
    QWidget* widget = nullptr;
    if (wrapper->metaObject()->indexOfMethod("getWidget()") >= 0)
        QMetaObject::invokeMethod(wrapper, "getWidget", Q_RETURN_ARG(QWidget*, widget));
    return widget;
}

} // namespace

class TestWrapperSweep : public QObject
{
    Q_OBJECT
    VyApp* m_app = nullptr;
    QTimer m_closer;

private slots:
    void initTestCase()
    {
        m_app = new VyApp(this);
        m_app->setOpenURLs(false);
        m_app->setShowPrompts(false);
        // Modal loops and popups that a slot opens are closed right away.
        connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        m_closer.start(20);
    }

    void sweep_data()
    {
        QTest::addColumn<QString>("className");
        for (VyClassFactory* f : VyScriptFixture::plugin().factories())
            QTest::newRow(f->className()) << QString::fromLatin1(f->className());
    }

    void sweep()
    {
        QFETCH(QString, className);
        VyScriptFixture f;
        auto* top = new QWidget;
        QObject* object = makeInstance(f, top, className);
        QVERIFY2(object, "no instance of the class can be made");
        QPointer<QObject> guard(object);
        const QStringList blocking{QStringLiteral("exec")};
        QVERIFY(vySweepObject(object, blocking) >= 0);
        delete top;              // the wrapped widgets go with their parent
        QCoreApplication::processEvents();
        if (guard) {
            QWidget* left = wrappedWidget(guard);
            if (left && left != QApplication::desktop())
                delete left;
            vySweepObject(guard, QStringList());
        }
        f.collect();
    }

    // Every property a script sets from one of the class's enumerations
    // (property echoMode, enumeration EchoMode) takes its first and its last
    // value, each after the other: a range check that is one short at either
    // end drops a value scripts may use.
    void enumerationBoundaries_data() { sweep_data(); }
    void enumerationBoundaries()
    {
        QFETCH(QString, className);
        VyScriptFixture f;
        QWidget top;
        QObject* object = makeInstance(f, &top, className);
        QVERIFY2(object, "no instance of the class can be made");
        const QMetaObject* mo = object->metaObject();
        QStringList faults;
        int checked = 0;
        for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
            QMetaProperty p = mo->property(i);
            if (!p.isWritable() || p.userType() != QMetaType::Int)
                continue;
            QByteArray enumName = p.name();
            enumName[0] = QChar::toUpper(enumName.at(0));
            const int e = mo->indexOfEnumerator(enumName.constData());
            if (e < 0 || mo->enumerator(e).isFlag() || mo->enumerator(e).keyCount() < 2)
                continue;
            const QMetaEnum en = mo->enumerator(e);
            int low = en.value(0);
            int high = en.value(0);
            for (int k = 1; k < en.keyCount(); ++k) {
                low = qMin(low, en.value(k));
                high = qMax(high, en.value(k));
            }
            auto expect = [&](int written, int read, const char* what) {
                p.write(object, written);
                if (p.read(object).toInt() != read)
                    faults << QStringLiteral("%1 = %2 (%3) reads %4").arg(QLatin1String(p.name())).arg(written)
                                  .arg(QLatin1String(what)).arg(p.read(object).toInt());
            };
            expect(high, high, "last");
            expect(low, low, "first");
            expect(high, high, "last again");
            ++checked;
        }
        if (!checked)
            QSKIP("no property set from an enumeration");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    // An instance of the class made the way scripts make or receive one;
    // widgets go under top.
    QObject* makeInstance(VyScriptFixture& f, QWidget* top, const QString& className)
    {
        f.engine->globalObject().setProperty(QStringLiteral("q"), f.engine->newQObject(top));
        // Try the constructor forms scripts use: a widget parent, a layout
        // parent, none.
        QObject* object = recipe(className).isEmpty() ? nullptr : f.eval(recipe(className)).toQObject();
        for (const QString& args : {QStringLiteral("new VyWidget(q)"), QStringLiteral("new VyVBoxLayout(new VyWidget(q))"),
                                    QString()}) {
            if (object)
                break;
            const QScriptValue v = f.eval(QStringLiteral("(function(){ try { return new %1(%2); } catch (e) { return null; } })()")
                                              .arg(className, args));
            object = v.toQObject();
            if (object)
                break;
        }
        if (!object) {
            // Classes without a script constructor: make one through the factory.
            for (VyClassFactory* factory : VyScriptFixture::plugin().factories())
                if (QString::fromLatin1(factory->className()) == className)
                    object = factory->createDefaultInstance();
            if (object)
                f.engine->globalObject().setProperty(QStringLiteral("swept"),
                                                     f.engine->newQObject(object, QScriptEngine::ScriptOwnership));
        } else {
            f.engine->globalObject().setProperty(QStringLiteral("swept"), f.engine->newQObject(object));
        }
        return object;
    }
};

QTEST_MAIN(TestWrapperSweep)
#include "tst_wrappersweep.moc"
