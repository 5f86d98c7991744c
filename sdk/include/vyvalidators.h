#ifndef VYVALIDATORS_H
#define VYVALIDATORS_H

#include "vycore_global.h"
#include <QValidator>

// The host's path and name validators. Each is a QValidator whose options
// are switched on and off with setters; every setter has a getter of the same
// name with `get` for `set`.
//
//   VyPathValidator         a path of names separated by '/'
//   VySubPathValidator      a path relative to another: no leading '/'
//   VyFileNameValidator     one file name
//   VyNodeNameValidator     the name of a scene node
//   VyNodeLabelValidator    the label shown for a scene node
//
// What the options mean ("space" is any whitespace character):
// - DisallowWhitespace: any space is invalid.
// - DisallowConsecutiveWhitespace: two spaces in a row are invalid, or only
//   intermediate with ConsecutiveWhitespaceIsIntermediate (a user may be
//   about to type over them).
// - DisallowSpacesAndSlashes: a space next to a '/' is invalid.
// - DisallowDotsAndSlashes: a '.' next to a '/' is invalid ("./", "/.").
// - ConsecutiveSlashIsIntermediate: "//" is intermediate rather than
//   acceptable.
// - IllegalCharactersExpression: a regular expression (QRegularExpression
//   syntax) that matches the illegal characters; any match is invalid. An
//   empty or malformed expression forbids nothing. The expression comes from
//   outside input, so it is matched with QRegularExpression, whose engine
//   stops a runaway match at its match limit instead of hanging.
// File-name family only:
// - DisallowDots: any '.' is invalid; DisallowLeadingDot: a leading '.' is;
//   DisallowConsecutiveDots: ".." is.
// - DisallowSlashes: '/' and '\' are invalid.
// - EmptyIsIntermediate: an empty text is intermediate, not acceptable.
// An empty text is otherwise acceptable. A text is acceptable when no rule
// finds it invalid or intermediate.
//
// Defaults: every option is off, except that a file name disallows slashes,
// and node names and labels also treat an empty text as intermediate; a node
// name disallows whitespace and dots as well.
class VYCORE_EXPORT VyPathValidator : public QValidator
{
    Q_OBJECT
public:
    explicit VyPathValidator(QObject* parent = nullptr);
    ~VyPathValidator() override;

    State validate(QString& input, int& pos) const override;

    bool getDisallowWhitespace() const;
    void setDisallowWhitespace(bool on);
    bool getDisallowConsecutiveWhitespace() const;
    void setDisallowConsecutiveWhitespace(bool on);
    bool getConsecutiveWhitespaceIsIntermediate() const;
    void setConsecutiveWhitespaceIsIntermediate(bool on);
    bool getDisallowSpacesAndSlashes() const;
    void setDisallowSpacesAndSlashes(bool on);
    bool getDisallowDotsAndSlashes() const;
    void setDisallowDotsAndSlashes(bool on);
    bool getConsecutiveSlashIsIntermediate() const;
    void setConsecutiveSlashIsIntermediate(bool on);
    QString getIllegalCharactersExpression() const;
    void setIllegalCharactersExpression(const QString& expression);

protected:
    // The rules of a class and its bases, narrowest result wins (Invalid
    // before Intermediate before Acceptable).
    virtual State check(const QString& input) const;

private:
    class Private;
    Private* d;
};

class VYCORE_EXPORT VySubPathValidator : public VyPathValidator
{
    Q_OBJECT
public:
    explicit VySubPathValidator(QObject* parent = nullptr);

protected:
    State check(const QString& input) const override;
};

class VYCORE_EXPORT VyFileNameValidator : public VySubPathValidator
{
    Q_OBJECT
public:
    explicit VyFileNameValidator(QObject* parent = nullptr);
    ~VyFileNameValidator() override;

    bool getDisallowDots() const;
    void setDisallowDots(bool on);
    bool getDisallowLeadingDot() const;
    void setDisallowLeadingDot(bool on);
    bool getDisallowConsecutiveDots() const;
    void setDisallowConsecutiveDots(bool on);
    bool getDisallowSlashes() const;
    void setDisallowSlashes(bool on);
    bool getEmptyIsIntermediate() const;
    void setEmptyIsIntermediate(bool on);

protected:
    State check(const QString& input) const override;

private:
    bool m_noDots = false;
    bool m_noLeadingDot = false;
    bool m_noMultiDots = false;
    bool m_noSlashes = true;
    bool m_emptyIsIntermediate = false;
};

class VYCORE_EXPORT VyNodeNameValidator : public VyFileNameValidator
{
    Q_OBJECT
public:
    explicit VyNodeNameValidator(QObject* parent = nullptr);
};

class VYCORE_EXPORT VyNodeLabelValidator : public VyFileNameValidator
{
    Q_OBJECT
public:
    explicit VyNodeLabelValidator(QObject* parent = nullptr);
};

#endif
