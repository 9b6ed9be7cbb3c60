// Pending work: attendances and disbursements that the case file holds but
// that have not yet been placed in the bill (imported work, work moved back
// out of the bill). Each is an ordinary attendance or disbursement that also
// carries a proposal of where it is to go: a part of the bill, a destination
// list (its location, named by the list's data type) and, for party work, a
// party. The part and the party are named by object ID; an ID that matches
// nothing counts as no proposal.
#pragma once

#include "core/model/pendingworkbill.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"

#include <cstdint>

namespace kr {

// The three proposals of a pending item, at their value for none.
struct PendingProposals
{
    TkrDataType Location = dtFiles;
    int32_t PartyID = 0;
    int32_t PartID = 0;
};

// The display name of a location: the plural name of its data type with a
// capital first letter; empty for dtFiles.
QString PendingLocationName(TkrDataType Location);

} // namespace kr

class TPendingAttendance : public TAttendance, public TPendingWorkItem
{
public:
    // Construction: an attendance with no proposals.
    explicit TPendingAttendance(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The proposals
    TkrDataType ProposedLocation() const override { return FProposals.Location; }
    void SetProposedLocation(TkrDataType Value) override;
    int32_t ProposedPartyID() const override { return FProposals.PartyID; }
    void SetProposedPartyID(int32_t Value) override;
    int32_t ProposedPartID() const override { return FProposals.PartID; }
    void SetProposedPartID(int32_t Value) override;

    // Copying: the proposals come only from another pending attendance;
    // merging keeps this item's.
    void Assign(const TGridItem* Source) override;
    // A copy from another bill: the location, and the party of the same
    // description found (or made) in this item's bill; the caller sets the
    // part.
    void AssignEx(const TKRTimedAttendance* Source, bool bCreateContingentPhase) override;

    // The proposals as text: the location's display name (empty for none;
    // written, the data type named by the text, dtFiles when none is), the
    // part's "Part n: description" or description alone and the party's
    // description in the item's bill (empty when none has the ID).
    QString ProposedLocationStr() const;
    void SetProposedLocationStr(const QString& Value);
    QString ProposedPartStr() const;
    QString ProposedPartyStr() const;
    QString ProposedPartDescription() const;

    // The three proposal columns; the rest are the attendance's.
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    kr::PendingProposals FProposals;
};

class TPendingDisbursement : public TDisbursement, public TPendingWorkItem
{
public:
    // Construction: a disbursement with no proposals.
    explicit TPendingDisbursement(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The proposals
    TkrDataType ProposedLocation() const override { return FProposals.Location; }
    void SetProposedLocation(TkrDataType Value) override;
    int32_t ProposedPartyID() const override { return FProposals.PartyID; }
    void SetProposedPartyID(int32_t Value) override;
    int32_t ProposedPartID() const override { return FProposals.PartID; }
    void SetProposedPartID(int32_t Value) override;

    // Copying: the proposals come only from another pending disbursement;
    // merging keeps this item's.
    void Assign(const TGridItem* Source) override;
    // A copy from another bill: the location, and the party of the same
    // description found (or made) in this item's bill; the caller sets the
    // part.
    void AssignEx(const TDisbursement& Source, bool CreateContingentPhases) override;

    // The proposals as text: the location's display name (empty for none;
    // written, the data type named by the text, dtFiles when none is), the
    // part's "Part n: description" or description alone and the party's
    // description in the item's bill (empty when none has the ID).
    QString ProposedLocationStr() const;
    void SetProposedLocationStr(const QString& Value);
    QString ProposedPartStr() const;
    QString ProposedPartyStr() const;
    QString ProposedPartDescription() const;

    // The three proposal columns; the rest are the disbursement's.
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;

    // Persistence: bodies before data version 193 hold only the proposals.
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    kr::PendingProposals FProposals;
};
