// A part's travelling and waiting: one item holding the list of its
// travelling-and-waiting attendances, saved with the part.
#pragma once

#include "core/model/recordeditem.h"
#include "core/work/attlist.h"

#include <memory>

class TTW : public TkrListItem
{
public:
    explicit TTW(TGridObject* aParent = nullptr);
    ~TTW() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TAttendanceList* Attendances() const { return FAttendanceList.get(); }
    // The source's attendances, each copied for this bill.
    void AssignEx(const TTW* Source, bool CreateContingentPhases);

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TAttendanceList> FAttendanceList;
};
