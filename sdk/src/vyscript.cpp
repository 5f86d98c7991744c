#include "vyscript.h"
#include "vyfilefilter.h"

#include <QSaveFile>

VyScript::VyScript(const QString& text) { setText(text); }

QString VyScript::getText() const { return m_lines.join(QLatin1Char('\n')); }

void VyScript::setText(const QString& text)
{
    // An empty text is no lines at all, so addLine on VyScript("") starts at line 1.
    m_lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void VyScript::addLine(const QString& line, int indent)
{
    m_lines.append(QString(qMax(0, indent), QLatin1Char('\t')) + line);
}

int VyScript::getNumLines() const { return m_lines.size(); }
QString VyScript::getLine(int index) const { return m_lines.value(index); }

bool VyScript::saveToFile(const QString& path, int mode, const QString& language) const
{
    Q_UNUSED(language)
    if (mode != PlainText || path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : m_lines)
        file.write(line.toUtf8() + '\n');
    // commit() misses a failure of the last buffered bytes (a full disk):
    // flush() reports it, and the old file stays.
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString VyScript::getScriptFileExtension() { return QStringLiteral("vja"); }

void VyScript::addScriptOpenExtensionsToFilter(VyFileFilter& filter)
{
    filter.addExtension(getScriptFileExtension());
}
