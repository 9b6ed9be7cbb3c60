// The program's own failures: a fixed message for the user and a separate
// diagnostic trail, Details, that callers extend as the error unwinds
//
//     catch (EkrListRangeError& E) {
//         E.SetDetails(E.Details() + ", called by function TBill.FeeEarnerName");
//         throw;
//     }
//
// The command hub and the windows catch them at the command boundary and
// show Message(); what() gives the same text in UTF-8.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <exception>

class EkrException : public std::exception
{
public:
    EkrException(const QString& Msg, const QString& aDetails);

    const char* what() const noexcept override;
    const QString& Message() const noexcept { return FMessage; }
    const QString& Details() const noexcept { return FDetails; }
    void SetDetails(const QString& Value) { FDetails = Value; }

protected:
    EkrException() = default;
    void SetMessage(const QString& Msg);

private:
    QString FMessage;
    QString FDetails;
    QByteArray FWhat;
};

// Internal checks; every subclass sets its message, the details are the
// value given.
class EkrError : public EkrException
{
public:
    explicit EkrError(const QString& Value);

protected:
    // Message first, then the details; an empty message gives the general one.
    EkrError(const QString& Msg, const QString& Value);
};

// A position outside a list.
class EkrListRangeError : public EkrError
{
public:
    explicit EkrListRangeError(const QString& Value);
};

// The lookup of the list that holds a data type found no list.
class EkrListLocationError : public EkrError
{
public:
    explicit EkrListLocationError(const QString& Value);
};

// An object that is not in the list it was given with.
class EkrListObjectError : public EkrError
{
public:
    explicit EkrListObjectError(const QString& Value);
};

// The list to refresh does not exist because its parent does not.
class EkrObjectParentError : public EkrError
{
public:
    explicit EkrObjectParentError(const QString& Value);
};

// A list block of an older file holds another data type.
class EkrLoadListError : public EkrError
{
public:
    explicit EkrLoadListError(const QString& Value);
};

// A byte stream of a file (case-file body, tagged header, undo snapshot)
// ended early or holds a count, size or value that cannot be right. Ends the
// load; the details say what was being read and where.
class EkrStreamReadError : public EkrError
{
public:
    explicit EkrStreamReadError(const QString& Value);
};

// An XML document that could not be parsed.
class EkrXmlReadError : public EkrError
{
public:
    explicit EkrXmlReadError(const QString& Value);
};

namespace kr {

inline constexpr char16_t GeneralErrorMessage[] = u"Karvell has encountered an error.";
inline constexpr char16_t ListRangeErrorMessage[] =
    u"Error accessing item in list - the index given is outside the range of the list!";
inline constexpr char16_t ListLocationErrorMessage[] =
    u"Error identifying list - the named list could not be located!";
inline constexpr char16_t ListObjectErrorMessage[] =
    u"Error accessing item in list - the item is not in the list!";
inline constexpr char16_t ObjectParentErrorMessage[] =
    u"The program attempted to refresh a list but the list does not exist because its parent does not exist!";
inline constexpr char16_t LoadListErrorMessage[] =
    u"Error loading list from file. The list name in the file does not match the name of this list.";
inline constexpr char16_t StreamReadErrorMessage[] =
    u"Error reading file - the file is damaged or incomplete.";
inline constexpr char16_t XmlReadErrorMessage[] =
    u"Error reading XML document - the document is damaged or not well-formed.";

} // namespace kr
