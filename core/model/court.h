// The court of a case: its kind, division and sub-division (a list of the
// High Court), its own name (the place), the case number and the matter-of
// text.
//
// TCourt knows the catalogue of courts the program supports and composes the
// court texts that documents print: the one-line full name, a short title,
// the court name of the legal-aid claim system (CCMS) and the heading, as one
// text or as separate lines. It can also estimate itself from free text, as
// files of the version-2 generation store the court (courtrecognition.cpp).
#pragma once

#include "core/framework/krobj.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

// The kinds of court; stored by ordinal value.
enum TCourtType : uint8_t {
    ctUndefined = 0,
    ctHighCourt = 1,
    ctCountyCourt = 2,
    ctFamilyProceedingsCourt = 3,
    ctCourtOfAppeal = 4,
    ctHouseOfLords = 5,
    ctCrownCourt = 6,
    ctMagistratesCourt = 7,
    ctEAT = 8,
    ctNonContentious = 9,
    ctCourtOfProtection = 10,
    ctSupremeCourt = 11,
    ctPrincipalRegistry = 12,
    ctFamilyCourt = 13,
    ctUpperTribunal = 14,
};

// Divisions of the High Court, chambers of the Upper Tribunal and levels of
// the Family Court; stored by ordinal value.
enum TCTDivision : uint8_t {
    ctdQueensBench = 0, // shown as "King's Bench"
    ctdChancery = 1,
    ctdPrincipalRegistry = 2,
    ctdFamily = 3,
    ctdNone = 4,
    ctdBusinessProperty = 5,
    ctdUTAdministrative = 6,
    ctdUTImmigration = 7,
    ctdUTLands = 8,
    ctdUTTax = 9,
    ctdFamilyHC = 10,
    ctdFamilyCC = 11,
    ctdFamilyFPC = 12,
    ctdDeprivationOfLiberty = 13,
};

// Sub-divisions (lists) of the High Court; stored by ordinal value. 12, 16,
// 22 and 25 are retired: they have no text, but their numbers stay taken.
enum TSubDivision : uint8_t {
    sdNone = 0,
    sdDivisionalCourt = 1,
    sdAdministrativeCourt = 2,
    sdAdmiraltyCourt = 3,
    sdDistrictRegistry = 4,
    sdCommercial = 5,
    sdCrownOffice = 6,
    sdMercantile = 7,
    sdCompanies = 8,
    sdPatents = 9,
    sdTechnology = 10,
    sdPrincipalRegistry = 11,
    sdBPCAdmiraltyOLD = 12,
    sdBPCBusiness = 13,
    sdBPCBusinessFinancial = 14,
    sdBPCBusinessPensions = 15,
    sdBPCCommercialOLD = 16,
    sdBPCCommercialLondon = 17,
    sdBPCCommercialCircuit = 18,
    sdBPCompetition = 19,
    sdBPFinancial = 20,
    sdBPInsolvency = 21,
    sdBPCompaniesOLD = 22,
    sdBPIP = 23,
    sdBPIPEC = 24,
    sdBPIPPatentOLD = 25,
    sdBPPropertyTrustsProbate = 26,
    sdBPRevenue = 27,
    sdBPTechnology = 28,
    sdBPAppeals = 29,
    sdMediaComms = 30,
};

class TCourt : public TKRPersistent
{
public:
    // A new court is all zero and empty.
    explicit TCourt(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TCourtType CourtType() const { return FCourtType; }
    void SetCourtType(TCourtType Value);
    TCTDivision Division() const { return FDivision; }
    void SetDivision(TCTDivision Value);
    TSubDivision Subdivision() const { return FSubdivision; }
    void SetSubdivision(TSubDivision Value);
    const QString& CourtName() const { return FCourtName; }
    void SetCourtName(const QString& Value);
    const QString& CaseNo() const { return FCaseNo; }
    // A leading "Case No." label (any letter case, with the blanks around
    // it) is dropped; leading spaces go too.
    void SetCaseNo(const QString& Value);
    const QString& MatterOf() const { return FMatterOf; }
    void SetMatterOf(const QString& Value);

    // The catalogue texts. The setters compare with the catalogue and fall
    // back to ctUndefined, King's Bench and sdNone for texts they do not know.
    QString CourtTypeStr() const;
    void SetCourtTypeStr(const QString& Value);
    // The catalogue text of a court type ("County Court").
    static QString CourtTypeText(TCourtType Type);
    QString DivisionStr() const;
    void SetDivisionStr(const QString& Value);
    QString SubDivisionStr() const;
    void SetSubDivisionStr(const QString& Value);
    QString CourtTypeFullStr() const;
    QString ShortTitle() const;
    QString CCMSCourtStr() const;
    QString FullName() const;
    // The heading as one text, followed by a line break.
    QString FullTitle() const;
    // Appends the heading's lines to Lines (which is not cleared).
    void FullTitleLines(QStringList& Lines) const;

    bool HasDivision() const;
    bool HasSubDivision() const;

    // Estimates the court from free text; false when nothing was recognised
    // (the court is then an unspecified one named by the whole text).
    bool SetupCourtFromString(const QString& Text);

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The heading: one text (Lines false) or one entry per line.
    QStringList Heading(bool Lines) const;

    TSubDivision FSubdivision = sdNone;
    TCTDivision FDivision = ctdQueensBench;
    TCourtType FCourtType = ctUndefined;
    QString FMatterOf;
    QString FCaseNo;
    QString FCourtName;
};
