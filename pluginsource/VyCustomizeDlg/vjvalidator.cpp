/*
 * Turns settings records into validators, describes validators as records, and puts them on line
 * edits and combo edits. applyValidatorSettings merges the widget's present validator into the
 * record, builds a new one from the result and swaps it in; the order matters, because the merge
 * reads the validator that the swap replaces. Option tables drive both reading and writing of the
 * path kinds, so the two directions stay in step. Regular expressions, from records or plain
 * slots, end in one class that bounds their cost. Validators are born without a Qt parent, and
 * installing one ties its life to the widget.
 */
#include "vjvalidator.h"

#include "vjregexpcost.h"
#include "vyinitorder.h"

#include "vycomboedit.h"
#include "vysettings.h"
#include "vyvalidators.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

// The record's key names, built before every other static of the plug-in
// (in this order) and destroyed after all of them.
struct ValidatorKeys
{
    // These strings are the record format itself: changing one means that records written by
    // scripts with the old spelling lose that option. "bottom" and "top" serve both the float and
    // the int kind.
    const QString validator = QStringLiteral("validator");
    const QString bottom = QStringLiteral("bottom");
    const QString top = QStringLiteral("top");
    const QString decimals = QStringLiteral("decimals");
    const QString scientific = QStringLiteral("scientific");
    const QString expression = QStringLiteral("expression");
    const QString caseSensitive = QStringLiteral("caseSensitive");
    const QString noSpaces = QStringLiteral("noSpaces");
    const QString noMultiSpaces = QStringLiteral("noMultiSpaces");
    const QString multiSpaceIsIntermediate = QStringLiteral("multiSpaceIsIntermediate");
    const QString noSpaceSlash = QStringLiteral("noSpaceSlash");
    const QString noDotSlash = QStringLiteral("noDotSlash");
    const QString multiSlashIsIntermediate = QStringLiteral("multiSlashIsIntermediate");
    const QString illegalCharactersExpression = QStringLiteral("illegalCharactersExpression");
    const QString noDots = QStringLiteral("noDots");
    const QString noLeadingDot = QStringLiteral("noLeadingDot");
    const QString noMultiDots = QStringLiteral("noMultiDots");
    const QString noSlashes = QStringLiteral("noSlashes");
    const QString emptyIsIntermediate = QStringLiteral("emptyIsIntermediate");
};

const ValidatorKeys kKeys VY_INIT(VY_INIT_VALIDATOR_KEYS);

// A bool option of a host validator: its key, getter and setter.
template <class V>
struct BoolOption
{
    // A pointer to a member of ValidatorKeys, not the string: the tables below then hold nothing
    // that must be built at run time, and the text is fetched from kKeys only when an option is
    // read or written.
    const QString ValidatorKeys::*key;
    bool (V::*get)() const;
    void (V::*set)(bool);
};

// Applied to every path kind, the file name and node kinds included. A row added here is both read
// from and written to records.
const BoolOption<VyPathValidator> kPathOptions[] = {
    {&ValidatorKeys::noSpaces, &VyPathValidator::getDisallowWhitespace, &VyPathValidator::setDisallowWhitespace},
    {&ValidatorKeys::noMultiSpaces, &VyPathValidator::getDisallowConsecutiveWhitespace,
     &VyPathValidator::setDisallowConsecutiveWhitespace},
    {&ValidatorKeys::multiSpaceIsIntermediate, &VyPathValidator::getConsecutiveWhitespaceIsIntermediate,
     &VyPathValidator::setConsecutiveWhitespaceIsIntermediate},
    {&ValidatorKeys::noSpaceSlash, &VyPathValidator::getDisallowSpacesAndSlashes,
     &VyPathValidator::setDisallowSpacesAndSlashes},
    {&ValidatorKeys::noDotSlash, &VyPathValidator::getDisallowDotsAndSlashes,
     &VyPathValidator::setDisallowDotsAndSlashes},
    {&ValidatorKeys::multiSlashIsIntermediate, &VyPathValidator::getConsecutiveSlashIsIntermediate,
     &VyPathValidator::setConsecutiveSlashIsIntermediate},
};

// Applied on top of the path options, only where the validator casts to VyFileNameValidator.
const BoolOption<VyFileNameValidator> kFileNameOptions[] = {
    {&ValidatorKeys::noDots, &VyFileNameValidator::getDisallowDots, &VyFileNameValidator::setDisallowDots},
    {&ValidatorKeys::noLeadingDot, &VyFileNameValidator::getDisallowLeadingDot,
     &VyFileNameValidator::setDisallowLeadingDot},
    {&ValidatorKeys::noMultiDots, &VyFileNameValidator::getDisallowConsecutiveDots,
     &VyFileNameValidator::setDisallowConsecutiveDots},
    {&ValidatorKeys::noSlashes, &VyFileNameValidator::getDisallowSlashes, &VyFileNameValidator::setDisallowSlashes},
    {&ValidatorKeys::emptyIsIntermediate, &VyFileNameValidator::getEmptyIsIntermediate,
     &VyFileNameValidator::setEmptyIsIntermediate},
};

// Sets each option the record names, the validator's value as the default.
template <class V, size_t N>
void readOptions(V* v, const VySettings* s, const BoolOption<V> (&options)[N])
{
    // An option missing from the record is not set at all, so the value that the validator's
    // constructor chose stays.
    for (const BoolOption<V>& o : options)
        if (s->hasKey(kKeys.*o.key))
            (v->*o.set)(s->getBoolValue(kKeys.*o.key, (v->*o.get)()));
}

// Writes every option in the table, defaults too. mergeValidatorSettings relies on this: it can
// only carry over what the old validator's description contains.
template <class V, size_t N>
void writeOptions(const V* v, VySettings* s, const BoolOption<V> (&options)[N])
{
    for (const BoolOption<V>& o : options)
        s->setBoolValue(kKeys.*o.key, (v->*o.get)());
}

// A cast through the meta-object, null for null. It matches subclasses as well, so
// BoundedRegExpValidator, which adds no meta-object of its own, is found as a QRegExpValidator.
template <class T>
const T* as(const QObject* o)
{
    return o ? static_cast<const T*>(T::staticMetaObject.cast(o)) : nullptr;
}

// The current bottom and top of a new double validator are infinite, which
// narrows to single precision exactly.
QValidator* buildDouble(const VySettings* s)
{
    auto* v = new QDoubleValidator;
    if (s->hasKey(kKeys.bottom))
        v->setBottom(s->getFloatValue(kKeys.bottom, float(v->bottom())));
    if (s->hasKey(kKeys.top))
        v->setTop(s->getFloatValue(kKeys.top, float(v->top())));
    v->setDecimals(s->getIntValue(kKeys.decimals, v->decimals()));
    // Qt starts a QDoubleValidator in scientific notation, so a record without this key gives a
    // validator that takes text such as 1e3; only an explicit false switches to standard notation.
    const bool scientific = s->getBoolValue(kKeys.scientific, v->notation() == QDoubleValidator::ScientificNotation);
    v->setNotation(scientific ? QDoubleValidator::ScientificNotation : QDoubleValidator::StandardNotation);
    return v;
}

// Each bound is set only when named: a record with just top 20 keeps Qt's lowest int as its
// bottom.
QValidator* buildInt(const VySettings* s)
{
    auto* v = new QIntValidator;
    if (s->hasKey(kKeys.bottom))
        v->setBottom(s->getIntValue(kKeys.bottom, v->bottom()));
    if (s->hasKey(kKeys.top))
        v->setTop(s->getIntValue(kKeys.top, v->top()));
    return v;
}

QValidator* buildRegExp(const VySettings* s)
{
    // Without an expression the pattern is empty, and without caseSensitive the match respects
    // case. Building through vyMakeRegExValidator gives records the same cost limits as the plain
    // slots.
    const QString pattern = s->getStringValue(kKeys.expression, QString());
    return vyMakeRegExValidator(pattern, s->getBoolValue(kKeys.caseSensitive, true));
}

// Fills in a validator that the caller has just made and returns the same object. The caller's
// choice of class decides the kind; the cast here only finds out whether the file name options
// apply too.
QValidator* buildPath(VyPathValidator* v, const VySettings* s)
{
    if (auto* fileName = qobject_cast<VyFileNameValidator*>(v))
        readOptions(fileName, s, kFileNameOptions);
    readOptions(v, s, kPathOptions);
    if (s->hasKey(kKeys.illegalCharactersExpression))
        v->setIllegalCharactersExpression(
            s->getStringValue(kKeys.illegalCharactersExpression, v->getIllegalCharactersExpression()));
    return v;
}

// The kind is written first as "path" and then overwritten by each narrower class that matches, so
// the last match wins. The node tests have to stay after the file name test, or a class that
// passes both would be recorded as "filename" and be rebuilt as the wrong kind.
void describePath(const VyPathValidator* v, VySettings* s)
{
    s->setStringValue(kKeys.validator, QStringLiteral("path"));
    writeOptions(v, s, kPathOptions);
    s->setStringValue(kKeys.illegalCharactersExpression, v->getIllegalCharactersExpression());
    if (as<VySubPathValidator>(v))
        s->setStringValue(kKeys.validator, QStringLiteral("subpath"));
    if (const auto* fileName = as<VyFileNameValidator>(v)) {
        s->setStringValue(kKeys.validator, QStringLiteral("filename"));
        writeOptions(fileName, s, kFileNameOptions);
    }
    if (as<VyNodeNameValidator>(v))
        s->setStringValue(kKeys.validator, QStringLiteral("nodename"));
    else if (as<VyNodeLabelValidator>(v))
        s->setStringValue(kKeys.validator, QStringLiteral("nodelabel"));
}

void describeRegExp(const QString& pattern, bool caseSensitive, VySettings* s)
{
    s->setStringValue(kKeys.validator, QStringLiteral("regexp"));
    s->setStringValue(kKeys.expression, pattern);
    s->setBoolValue(kKeys.caseSensitive, caseSensitive);
}

// A QRegExpValidator that answers Invalid, without running QRegExp, where
// the pattern could not be compiled or the text not be matched within the
// limits of VyRegExpCost: a text is then refused as it grows past what the
// pattern can match in time, and QRegExp never compiles a pattern that would
// take the host's memory or stack. Everything else QRegExp answers. It keeps
// QRegExpValidator's meta-object: that is the class scripts and records see.
class BoundedRegExpValidator : public QRegExpValidator
{
public:
    // Copying a QRegExp compiles it (QRegExp shares compiled patterns), so
    // the pattern is not handed over as a QRegExp: it is put into the
    // validator's own one with setPattern, which leaves compiling to the
    // first match, and so to validate() once the bound allows it.
    BoundedRegExpValidator(const QString& pattern, Qt::CaseSensitivity cs) : QRegExpValidator(nullptr)
    {
        auto& rx = const_cast<QRegExp&>(regExp());
        rx.setPatternSyntax(QRegExp::RegExp);
        rx.setCaseSensitivity(cs);
        rx.setPattern(pattern);
    }

    State validate(QString& input, int& pos) const override
    {
        // setRegExp is not virtual: the bound follows the pattern held now.
        if (m_pattern.isNull() || m_pattern != regExp().pattern()) {
            m_pattern = regExp().pattern();
            m_cost = VyRegExpCost(m_pattern);
        }
        // Must come before the base class call, which is where QRegExp compiles the pattern and
        // matches. Only the length of the text counts here, not its content.
        if (!m_cost.affordable(input.size())) {
            // QRegExpValidator also moves pos to the end of the text when it answers Invalid, so
            // callers see the same result from either path.
            pos = input.size();
            return Invalid;
        }
        return QRegExpValidator::validate(input, pos);
    }

private:
    // The pattern that m_cost was worked out for. Both are a cache, mutable because validate() is
    // const, and spare a new analysis on each keystroke while the pattern stays the same.
    mutable QString m_pattern;
    mutable VyRegExpCost m_cost;
};

// Null for a null widget, for another kind of widget and for a field without a validator;
// validatorToSettings then leaves its record untouched.
const QValidator* validatorOf(QObject* widget)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(widget))
        return lineEdit->validator();
    if (auto* comboEdit = qobject_cast<VyComboEdit*>(widget))
        return comboEdit->getValidator();
    return nullptr;
}

// Marks the validators this unit made, which it may delete once replaced.
const char* const kMadeHere = "vyValidatorMadeForWidget";

} // namespace

QValidator* createValidatorFromSettings(const VySettings* settings)
{
    if (!settings)
        return nullptr;
    // The kind is matched without regard to case, so "Int" builds an int validator.
    // mergeValidatorSettings compares the exact text, so such a record inherits nothing from the
    // old validator.
    const QString kind = settings->getStringValue(kKeys.validator, QString()).toLower();
    if (kind.isEmpty())
        return nullptr;
    if (kind == QLatin1String("float"))
        return buildDouble(settings);
    if (kind == QLatin1String("int"))
        return buildInt(settings);
    if (kind == QLatin1String("regexp"))
        return buildRegExp(settings);
    if (kind == QLatin1String("path"))
        return buildPath(new VyPathValidator(nullptr), settings);
    if (kind == QLatin1String("subpath"))
        return buildPath(new VySubPathValidator(nullptr), settings);
    if (kind == QLatin1String("filename"))
        return buildPath(new VyFileNameValidator(nullptr), settings);
    if (kind == QLatin1String("nodename"))
        return buildPath(new VyNodeNameValidator(nullptr), settings);
    if (kind == QLatin1String("nodelabel"))
        return buildPath(new VyNodeLabelValidator(nullptr), settings);
    return nullptr;
}

void validatorToSettings(VySettings* settings, const QObject* validator)
{
    if (!settings || !validator)
        return;
    // Clears only after the null test above, so a missing validator keeps the record's content,
    // while a real one leaves no keys of an earlier kind behind.
    settings->clear();
    if (const auto* d = as<QDoubleValidator>(validator)) {
        settings->setStringValue(kKeys.validator, QStringLiteral("float"));
        settings->setFloatValue(kKeys.bottom, d->bottom());
        settings->setFloatValue(kKeys.top, d->top());
        settings->setIntValue(kKeys.decimals, d->decimals());
        settings->setBoolValue(kKeys.scientific, d->notation() == QDoubleValidator::ScientificNotation);
    } else if (const auto* i = as<QIntValidator>(validator)) {
        // Integer bounds as integers: building reads them back unchanged.
        settings->setStringValue(kKeys.validator, QStringLiteral("int"));
        settings->setIntValue(kKeys.bottom, i->bottom());
        settings->setIntValue(kKeys.top, i->top());
    } else if (const auto* p = as<VyPathValidator>(validator)) {
        describePath(p, settings);
    } else if (const auto* r = as<QRegExpValidator>(validator)) {
        describeRegExp(r->regExp().pattern(), r->regExp().caseSensitivity() == Qt::CaseSensitive, settings);
    }
}

void mergeValidatorSettings(const QObject* oldValidator, VySettings* settings)
{
    if (!settings)
        return;
    VySettings old;
    validatorToSettings(&old, oldValidator);
    // A null or unsupported old validator gives an empty description, which ends the merge here.
    // Options of a different kind are never mixed in.
    if (!old.hasKey(kKeys.validator) || !settings->hasKey(kKeys.validator)
        || old.getStringValue(kKeys.validator, QString()) != settings->getStringValue(kKeys.validator, QString()))
        return;
    // The record's own values win. With an old int validator of 0 to 10 and a record of kind "int"
    // with only top 20, bottom 0 is added and the new range is 0 to 20.
    for (int i = 0; i < old.getNumValues(); ++i) {
        const QString key = old.getKey(i);
        if (!settings->hasKey(key))
            old.copySetting(key, settings);
    }
}

namespace {

// The widget's validator accessors, for the two kinds of text field.
const QValidator* currentValidator(const QLineEdit* e) { return e->validator(); }
const QValidator* currentValidator(const VyComboEdit* e) { return e->getValidator(); }

// Takes charge of the validator: with no widget to hold it, it is deleted at once. A null
// validator removes the widget's current one.
template <class W>
void installValidator(W* widget, QValidator* validator)
{
    if (!widget) {
        delete validator;
        return;
    }
    // Watched through a QPointer, so that an old validator destroyed during setValidator is not
    // touched afterwards.
    const QPointer<QValidator> old = const_cast<QValidator*>(currentValidator(widget));
    widget->setValidator(validator);
    if (validator) {
        validator->setProperty(kMadeHere, true);
        // The validator has no Qt parent, so this connection is what frees it when the widget
        // goes.
        QObject::connect(widget, &QObject::destroyed, validator, &QObject::deleteLater);
    }
    // Installing the same validator again must not delete it, and one without the mark belongs to
    // somebody else. Deletion waits for the event loop, as the old validator may still be running
    // further up the call stack.
    if (old && old != validator && old->property(kMadeHere).toBool())
        old->deleteLater();
}

template <class W>
void applyTo(W* widget, VySettings* settings)
{
    // Merging changes the record passed in, so the caller's settings gain the inherited options. A
    // null record, or one without a known kind, builds nothing and so clears the widget's
    // validator.
    if (const QValidator* current = currentValidator(widget))
        mergeValidatorSettings(current, settings);
    installValidator(widget, createValidatorFromSettings(settings));
}

} // namespace

void vyInstallValidator(QLineEdit* lineEdit, QValidator* validator) { installValidator(lineEdit, validator); }
void vyInstallValidator(VyComboEdit* comboEdit, QValidator* validator) { installValidator(comboEdit, validator); }

void applyValidatorSettings(QObject* widget, VySettings* settings)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(widget))
        applyTo(lineEdit, settings);
    else if (auto* comboEdit = qobject_cast<VyComboEdit*>(widget))
        applyTo(comboEdit, settings);
}

void VyValidatorSettingsKeeper::setValidator(QObject* wrapper, QObject* widget, const VySettings* settings)
{
    // After this the branch below makes a fresh record, and with no kind in it the widget loses
    // its validator. Pointers obtained earlier from getValidatorSettings are dangling from here
    // on.
    if (!settings && m_settings) {
        delete m_settings.data();
        m_settings = nullptr;
    }
    if (!m_settings) {
        m_settings = new VySettings(settings);
        m_settings->setParent(wrapper);
    } else {
        m_settings->replaceWithSettings(settings);
    }
    // Passes the kept record rather than the caller's, so merged options land in the copy and the
    // caller's record stays as it was.
    applyValidatorSettings(widget, m_settings);
}

VySettings* VyValidatorSettingsKeeper::getValidatorSettings(QObject* widget)
{
    if (!m_settings)
        return nullptr;
    // Without a validator on the widget this does nothing, and the record returned is the one last
    // kept. The wrapper owns it, so callers must not delete it.
    validatorToSettings(m_settings, validatorOf(widget));
    return m_settings;
}

QValidator* vyMakeDoubleValidator(double bottom, double top, int decimals, bool scientific)
{
    auto* v = new QDoubleValidator;
    if (!(bottom == top)) {
        v->setBottom(bottom);
        v->setTop(top);
    }
    // Zero is a real request, for no digits after the point; only a negative count keeps Qt's
    // default.
    if (decimals >= 0)
        v->setDecimals(decimals);
    if (scientific)
        v->setNotation(QDoubleValidator::ScientificNotation);
    return v;
}

QValidator* vyMakeIntValidator(int bottom, int top)
{
    auto* v = new QIntValidator;
    // Bounds of 5 and 5 leave the full int range here, whereas a record with bottom 5 and top 5
    // does restrict the field to 5.
    if (bottom != top)
        v->setRange(bottom, top);
    return v;
}

QValidator* vyMakeRegExValidator(const QString& rx, bool caseSensitive)
{
    return new BoundedRegExpValidator(rx, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}
