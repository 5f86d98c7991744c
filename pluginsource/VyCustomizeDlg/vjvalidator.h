#ifndef VJVALIDATOR_H
#define VJVALIDATOR_H

// Validators described by settings records (VySettings). A record's key
// "validator" names the kind ("float", "int", "regexp", "path", "subpath",
// "filename", "nodename", "nodelabel"); its other keys carry the kind's
// options. Scripts hand such records to line edits and combo edits and read
// the installed validator back as one.
//
// Regular expressions ("regexp" records and the text fields' plain
// setRegExValidator) are QRegExp patterns in a QRegExpValidator, so they
// accept what older scripts were written for (\w and \d over all of Unicode,
// x{,3}). They come from scripts: a pattern QRegExp could not compile, or a
// text it could not match, within the limits of VyRegExpCost is refused
// (Invalid) instead of holding up the host.

#include <QPointer>

class QObject;
class QLineEdit;
class QValidator;
class VyComboEdit;
class VySettings;

// A new validator, without a Qt parent, built from the record; null for a
// null record or a missing or unknown kind.
QValidator* createValidatorFromSettings(const VySettings* settings);

// Rewrites the record to describe the validator. Nothing happens when either
// is null; a validator of another class leaves the record empty.
void validatorToSettings(VySettings* settings, const QObject* validator);

// Adds the options of the old validator that the record leaves out, when the
// record names the same kind (exact text) as the old validator's description.
void mergeValidatorSettings(const QObject* oldValidator, VySettings* settings);

// Builds a validator from the record, merged with the widget's current one,
// and installs it on a QLineEdit or a host combo edit; other widgets are
// left alone.
void applyValidatorSettings(QObject* widget, VySettings* settings);

// Installs validator on a line edit or a host combo edit in place of its
// current one. Validators that the plug-in made for a widget go with that
// widget, and one that is replaced is deleted later, once nothing uses it;
// others are left alone.
void vyInstallValidator(QLineEdit* lineEdit, QValidator* validator);
void vyInstallValidator(VyComboEdit* comboEdit, QValidator* validator);

// The validators of the text fields' plain slots. Qt's defaults stay unless
// a value asks otherwise: equal bounds (NaN counts as different) keep the
// default range, a negative count the default decimals, scientific false the
// default notation. Patterns use QRegExp's syntax, within the limits above.
QValidator* vyMakeDoubleValidator(double bottom, double top, int decimals, bool scientific);
QValidator* vyMakeIntValidator(int bottom, int top);
QValidator* vyMakeRegExValidator(const QString& rx, bool caseSensitive);

// The validator record that a widget wrapper keeps (its setValidator and
// getValidatorSettings slots). The record is a Qt child of the wrapper.
class VyValidatorSettingsKeeper
{
public:
    // Keeps a copy of settings (an empty record for null; a null argument
    // also drops the record kept before) and installs the validator it
    // describes on the widget.
    void setValidator(QObject* wrapper, QObject* widget, const VySettings* settings);
    // The kept record, rewritten from the widget's current validator when
    // it has one; null before the first setValidator.
    VySettings* getValidatorSettings(QObject* widget);

private:
    QPointer<VySettings> m_settings;
};

#endif
