/*
 * Builds the program's errors from a fixed message and a separate details text. The subclasses
 * choose the message and pass it through EkrError, which stores both through EkrException.
 */
#include "core/framework/krexceptions.h"

EkrException::EkrException(const QString& Msg, const QString& aDetails)
    : FDetails(aDetails)
{
    SetMessage(Msg);
}

const char* EkrException::what() const noexcept
{
    // The pointer is into FWhat, so it lasts only until the message is set again or the exception
    // is destroyed.
    return FWhat.constData();
}

void EkrException::SetMessage(const QString& Msg)
{
    FMessage = Msg;
    // Converted now, because what() must not throw and returns bytes that need an owner.
    FWhat = Msg.toUtf8();
}

EkrError::EkrError(const QString& Value)
    : EkrError(QString(), Value)
{
}

EkrError::EkrError(const QString& Msg, const QString& Value)
{
    SetMessage(Msg.isEmpty() ? QString::fromUtf16(kr::GeneralErrorMessage) : Msg);
    SetDetails(Value);
}

// Here the value is also shown to the user, after a blank line; the other subclasses keep it in
// the details alone.
EkrListRangeError::EkrListRangeError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::ListRangeErrorMessage) + QStringLiteral("\r\n\r\n") + Value, Value)
{
}

EkrListLocationError::EkrListLocationError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::ListLocationErrorMessage), Value)
{
}

EkrListObjectError::EkrListObjectError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::ListObjectErrorMessage), Value)
{
}

EkrObjectParentError::EkrObjectParentError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::ObjectParentErrorMessage), Value)
{
}

EkrLoadListError::EkrLoadListError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::LoadListErrorMessage), Value)
{
}

EkrStreamReadError::EkrStreamReadError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::StreamReadErrorMessage), Value)
{
}

EkrXmlReadError::EkrXmlReadError(const QString& Value)
    : EkrError(QString::fromUtf16(kr::XmlReadErrorMessage), Value)
{
}
