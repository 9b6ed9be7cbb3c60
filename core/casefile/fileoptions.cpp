/*
 * Carries one enumerated option through copying, XML and the binary stream. Each of these runs the
 * base class's part first.
 */
#include "core/casefile/fileoptions.h"

#include "core/framework/krstream.h"
#include "core/framework/transfer.h"

const TkrClassInfo& TFileOptions::StaticClass()
{
    return kr::ClassInfoFor<TFileOptions, TKRPersistent>("TFileOptions");
}
const TkrClassInfo& TFileOptions::ClassType() const { return StaticClass(); }

TFileOptions::TFileOptions(TGridObject* aParent) : TKRPersistent(aParent) {}

void TFileOptions::Clear()
{
    FDocsTagType = dttRomanLower;
}

void TFileOptions::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    // A source of another class leaves the tag type as it was.
    if (const auto* Other = dynamic_cast<const TFileOptions*>(Source))
        SetDocsTagType(Other->FDocsTagType);
}

void TFileOptions::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    int32_t Value = FDocsTagType;
    TransferInteger(ToXML, Node, "DocsTagType", Value, 0);
    // Only the low byte is kept: a stored 258 becomes 2.
    if (!ToXML)
        FDocsTagType = static_cast<TDocsTagType>(Value & 0xFF);
}

void TFileOptions::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // Must follow the base's read, since the integer is taken from where that left the stream.
    FDocsTagType = static_cast<TDocsTagType>(StreamReadInteger(FS) & 0xFF);
}
