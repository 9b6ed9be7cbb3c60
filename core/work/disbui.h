// What disbursements need of the command hub: the disbursement pick lists
// (groups, group ids, types with their CCMS marks and the user's preset
// types) and the refreshes and requests that reach windows, the undo journal
// and the legal-aid claim.
//
// The pick lists are real code here, answered from the current bill's state
// that the hub reports (a CCMS claim, legal aid only). The application
// installs the real hub; until then (and in tests) a headless one answers:
// no bill, nothing to refresh. Call sites read DisbUI->CheckDisbType(...).
#pragma once

#include "core/framework/gridcols.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TKRWork;

// One entry of a type pick-list: the text shown and, for a preset type,
// its position among the user's presets (-1 for a built-in type).
struct TDisbTypeEntry
{
    QString Text;
    int PresetIndex = -1;
};

class TDisbUIService
{
public:
    TDisbUIService();
    virtual ~TDisbUIService();
    TDisbUIService(const TDisbUIService&) = delete;
    TDisbUIService& operator=(const TDisbUIService&) = delete;

    // Pick lists
    // The fourteen groups, "Non-Expert" first.
    static QStringList GetDisbGroups();
    // The group's id by exact name; -2 (all groups) for any other text.
    static int GetDisbGroupId(const QString& Group);
    // The types of the group id (-2: every group, "Expert - Other" once at
    // the end of the last); CCMS-excluded types left out while the current
    // bill's claim is a CCMS claim; then the user's preset types of the
    // group, with " (preset)" when PresetMarker is set, unless there is no
    // current bill or it shows legal aid only.
    QList<TDisbTypeEntry> GetDisbTypes(int GroupId, bool PresetMarker) const;
    QStringList GetDisbTypeTexts(int GroupId, bool PresetMarker) const;
    // The group pick-list's entry equal to the text ignoring case, else the
    // text.
    QString CheckDisbGroup(const QString& Text) const;
    // Without a trailing " (preset)" (any case), replaced by the group's
    // type entry equal to it ignoring case when there is one.
    QString CheckDisbType(const QString& Text, const QString& Group) const;

    // The current bill as the pick lists see it (headless: no bill).
    virtual bool HasCurrentBill() const;
    virtual bool CurrentClaimIsCCMS() const;
    virtual bool CurrentBillShowsCLSOnly() const;

    // Refreshes (headless: nothing)
    // The disbursement windows (part and assorted) redraw the column.
    virtual void UpdateDisbsColType(TkrGridCol ColType);
    // The part-disbursements window refills.
    virtual void UpdatePartDisbs();
    // The party-details and costs-of-assessment windows refresh their totals.
    virtual void UpdateDisbTotalsWindows();
    // The counsel window refills after a counsel was created.
    virtual void CounselListChanged();
    // An undo entry recording the automatic creation of the named counsel.
    virtual void RecordAutoCreateCounsel(const QString& Name);
    // The bill's legal-aid claim rebuilds its assessed disbursements (no
    // messages, grid updated).
    virtual void UpdateAssDisbs(TKRWork* Bill);
};

struct TDisbUIAccess
{
    TDisbUIService* operator->() const;
    TDisbUIService& operator*() const { return *operator->(); }
};
inline constexpr TDisbUIAccess DisbUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TDisbUIService* InstallDisbUIService(TDisbUIService* Service);
