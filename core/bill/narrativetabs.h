// Which tabs of the narrative window are visible and which was last
// selected. The narrative texts themselves are fields of the bill and of
// each part.
#pragma once

#include "core/framework/krobj.h"

#include <cstdint>

class TNarrativeTabs : public TKRPersistent
{
public:
    explicit TNarrativeTabs(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Main() const { return FMain; }
    void SetMain(bool Value) { SetField(FMain, Value); }
    bool Enh() const { return FEnh; }
    void SetEnh(bool Value) { SetField(FEnh, Value); }
    bool FPC() const { return FFPC; }
    void SetFPC(bool Value) { SetField(FFPC, Value); }
    bool ValueOfAssets() const { return FValueOfAssets; }
    void SetValueOfAssets(bool Value) { SetField(FValueOfAssets, Value); }
    // The tag of the tab last selected.
    int32_t Current() const { return FCurrent; }
    void SetCurrent(int32_t Value) { SetField(FCurrent, Value); }

    void Assign(const TGridItem* Source) override;
    // A tab visible in the other becomes visible here; the selected tab
    // stays.
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FMain = true;
    bool FEnh = true;
    bool FFPC = true;
    int32_t FCurrent = 0;
    bool FValueOfAssets = true;
};
