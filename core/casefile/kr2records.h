// The records of a version-2 case file (".kvd", ".kvt") as its reader fills
// them, read only by the conversion into the current model. Plain values:
// the reader owns nothing here beyond the records themselves.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>

// The receiving solicitors of the front sheet.
struct SolrObj
{
    QString Name;
    QString Address; // lines separated by line breaks, the post code last
    QString Addressee;
    QString DX;
    QString Tel;
    QString Ref;
};

// Court fees and the costs of the default costs certificate.
struct NOCObj
{
    Currency CourtFee;
    Currency DefCostsCertFee;
    Currency DefCostsCertCosts;
};

struct CasePartyObj
{
    QString Name;
    QString PartyStatus;
};

// The legal-aid claim of a version-2 bill.
struct Tkr2Claim1
{
    QString FCourtName;
    QString FCaseNo;
    QString FCaseType;
    QString FTitle;
    QString FInitials;
    QString FSurname;
    QString FSurnameAtBirth;
    double FDateOfBirth = 0; // days since 30 December 1899; 0 for none
    QString FCertNo;
    QString FApportionment;
    QStringList FOtherCerts;
    QString FFirmName;
    QString FFirmRef;
    QString FContactName;
    QString FSolicitorName;
    // The supplier number's fourteen boxes: [0] is box 1.
    std::array<QString, 14> FSupplierNo;
};

// A version-2 bill; billtype 5 is a legal-aid claim bill.
struct BillObj
{
    int32_t billtype = 0;
    Tkr2Claim1 Claim1;
};

// A party of a version-2 bill.
struct PartyObj
{
    QString PartyName;
    QString Code;
    bool Exclude = false;
    QString ShortCut;
    int32_t Enh = 0; // whole-number percentage
    bool ExclEnh = false;
    bool TreatAsAdvocacy = false;
};

struct FrontSheetObj
{
    QString Court;
    QString CaseNo;
    QString Matter;
    QList<CasePartyObj> PartyList;
    QString CertificateDetails;
    QString VATDetails; // the solicitors' VAT number, with any text around it
    SolrObj Solicitor;
    NOCObj NOC;
};

struct FileObj
{
    int32_t TimeSpent = 0; // minutes of recorded working time
    QString FileDesc;
    int32_t DocsTag = 1; // the last document tag handed out
    FrontSheetObj FrontSheet;
    QList<BillObj> BillList;
    int32_t CurrentBill = 0; // position in BillList

    // The current bill, or null when the position is outside the list.
    const BillObj* CurrentBillObj() const
    {
        return CurrentBill >= 0 && CurrentBill < BillList.size() ? &BillList[CurrentBill] : nullptr;
    }
};
