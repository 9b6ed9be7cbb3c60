// The options of one case file, saved with it: how document tags are
// numbered.
#pragma once

#include "core/framework/kroptions.h"
#include "core/framework/krobj.h"

#include <cstdint>

class TFileOptions : public TKRPersistent
{
public:
    explicit TFileOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Stored without marking the file changed.
    TDocsTagType DocsTagType() const { return FDocsTagType; }
    void SetDocsTagType(TDocsTagType Value) { FDocsTagType = Value; }
    // Back to lower-case roman numbering.
    void Clear();

    void Assign(const TGridItem* Source) override;
    // "DocsTagType", the enumeration's number.
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TDocsTagType FDocsTagType = dttRomanLower;
};
