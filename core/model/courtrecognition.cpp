// Estimating a court from the free text that files of the version-2
// generation hold: a keyword search over the upper-cased text, in a fixed
// order, the first matching step alone taken.

#include "core/model/court.h"

namespace {

// One search word and the sub-division it stands for. Words are in upper case, because they are
// looked for in the upper-cased text.
struct CourtWord
{
    const char* Word;
    TSubDivision Sub;
};

// The first list whose word the text holds; Found false when none.
TSubDivision FirstCourtWord(const QString& U, std::initializer_list<CourtWord> Words, bool& Found)
{
    // The order of the list decides between several hits, so a longer phrase must stand before a
    // word it contains: "LONDON CIRCUIT COMMERCIAL COURT" holds three words of the Business and
    // Property list and is settled by the first.
    for (const CourtWord& W : Words)
        if (U.contains(QLatin1String(W.Word))) {
            Found = true;
            return W.Sub;
        }
    Found = false;
    return sdNone;
}

// The place named before a court's words: from after "IN THE " (or the
// start) up to the character before the blank that precedes the words.
QString PlaceBefore(const QString& Text, const QString& U, QLatin1String Words)
{
    const qsizetype InThe = U.indexOf(QLatin1String("IN THE"));
    // The 7 covers "IN THE" and the blank after it. For "In the Leeds County Court" the place
    // starts at 7 and the court's words at 13, so End is 12 and the 5 characters "Leeds" are
    // returned, in the letter case of Text.
    const qsizetype Start = InThe >= 0 ? InThe + 7 : 0;
    const qsizetype End = U.indexOf(Words) - 1;
    // Also true when the words open the text (End is then -1) or follow "IN THE " directly (7
    // against 6).
    if (Start >= End)
        return QString();
    return Text.mid(Start, End - Start);
}

// The word after "BUSINESS AND PROPERTY COURTS IN ", up to a delimiter or
// the end; longer than 30 characters it is no place name.
QString BusinessAndPropertyPlace(const QString& U)
{
    static const QLatin1String Phrase("BUSINESS AND PROPERTY COURTS IN ");
    const qsizetype At = U.indexOf(Phrase);
    if (At < 0)
        return QString();
    static const QString Delimiters = QStringLiteral(" ,./:;<>?\\\r\n");
    const qsizetype Start = At + Phrase.size();
    qsizetype End = Start;
    // Stops at the first delimiter, a blank included: "BUSINESS AND PROPERTY COURTS IN LEEDS,
    // BUSINESS LIST" gives "LEEDS", in upper case because it is cut from U.
    while (End < U.size() && !Delimiters.contains(U.at(End)))
        ++End;
    const QString Name = U.mid(Start, End - Start);
    return Name.size() > 30 ? QString() : Name;
}

} // namespace

bool TCourt::SetupCourtFromString(const QString& Text)
{
    const QString U = Text.toUpper();
    auto Has = [&U](const char* Word) { return U.contains(QLatin1String(Word)); };
    bool Found = false;

    // The High Court is tested first, since its texts can also hold words that the later steps
    // look for, such as "PRINCIPAL", "FAMILY" or "CROWN".
    if (Has("HIGH COURT")) {
        SetCourtType(ctHighCourt);
        if (Has("BUSINESS")) {
            SetDivision(ctdBusinessProperty);
            // Admiralty, Commercial and Companies take the general ordinals, whose catalogue rows
            // carry Business and Property titles too; the separate ordinals marked OLD have no
            // text.
            TSubDivision Sub = FirstCourtWord(U,
                                              {{"ADMIRALTY", sdAdmiraltyCourt},
                                               {"BUSINESS LIST", sdBPCBusiness},
                                               {"FINANCIAL SERVICES", sdBPCBusinessFinancial},
                                               {"PENSIONS", sdBPCBusinessPensions},
                                               {"LONDON CIRCUIT", sdBPCCommercialLondon},
                                               {"CIRCUIT COMMERCIAL", sdBPCCommercialCircuit},
                                               {"COMMERCIAL", sdCommercial},
                                               {"COMPETITION", sdBPCompetition},
                                               {"FINANCIAL LIST", sdBPFinancial},
                                               {"INSOLVENCY", sdBPInsolvency},
                                               {"COMPANIES", sdCompanies}},
                                              Found);
            // Tested before the next list, where the bare word "PROPERTY" would claim the text for
            // the property and trusts list.
            if (!Found && Has("INTELLECTUAL PROPERTY")) {
                Sub = Has("ENTERPRISE") ? sdBPIPEC : sdBPIP;
                Found = true;
            }
            if (!Found)
                Sub = FirstCourtWord(U,
                                     {{"PATENT", sdPatents},
                                      {"PROPERTY", sdBPPropertyTrustsProbate},
                                      {"TRUST", sdBPPropertyTrustsProbate},
                                      {"PROBATE", sdBPPropertyTrustsProbate},
                                      {"REVENUE", sdBPRevenue},
                                      {"TECHNOLOGY", sdBPTechnology},
                                      {"APPEALS", sdBPAppeals}},
                                     Found);
            // Found is tested and not Sub, so that without a hit the sub-division stays as it was.
            if (Found)
                SetSubdivision(Sub);
            if (Has("BUSINESS AND PROPERTY COURTS IN "))
                SetCourtName(BusinessAndPropertyPlace(U));
        } else {
            if (Has("QUEEN") || Has("KING"))
                SetDivision(ctdQueensBench);
            else if (Has("CHANCERY"))
                SetDivision(ctdChancery);
            else if (Has("PRINCIPAL"))
                SetDivision(ctdPrincipalRegistry);
            // Stems such as "ADMINISTR" and "PATENT" match several endings. "High Court, Chancery
            // Division, Companies Court" becomes ctHighCourt, ctdChancery and sdCompanies.
            const TSubDivision Sub = FirstCourtWord(U,
                                                    {{"DIVISIONAL", sdDivisionalCourt},
                                                     {"ADMINISTR", sdAdministrativeCourt},
                                                     {"ADMIRALTY", sdAdmiraltyCourt},
                                                     {"REGISTRY", sdDistrictRegistry},
                                                     {"COMMERCIAL", sdCommercial},
                                                     {"CROWN", sdCrownOffice},
                                                     {"MERCANTILE", sdMercantile},
                                                     {"COMPANIES", sdCompanies},
                                                     {"PATENT", sdPatents},
                                                     {"TECHNOLOGY", sdTechnology},
                                                     {"MEDIA", sdMediaComms}},
                                                    Found);
            if (Found)
                SetSubdivision(Sub);
        }
        return true;
    }
    if (Has("COUNTY COURT")) {
        SetCourtType(ctCountyCourt);
        SetCourtName(PlaceBefore(Text, U, QLatin1String("COUNTY COURT")));
        return true;
    }
    // Stands before the family steps, because "Principal Registry of the Family Division" holds
    // "FAMILY" as well.
    if (Has("PRINCIPAL")) {
        SetCourtType(ctPrincipalRegistry);
        SetCourtName(QString());
        return true;
    }
    if (Has("FAMILY COURT")) {
        SetCourtType(ctFamilyCourt);
        return true;
    }
    // The step above has already taken "FAMILY COURT". Here "In the Leeds Family Proceedings
    // Court" gives the name "Leeds".
    if (Has("FAMILY")) {
        SetCourtType(ctFamilyProceedingsCourt);
        SetCourtName(PlaceBefore(Text, U, QLatin1String("FAMILY")));
        return true;
    }
    struct Kind
    {
        const char* Word;
        TCourtType Type;
    };
    static constexpr Kind Kinds[] = {
        {"COURT OF APPEAL", ctCourtOfAppeal}, {"HOUSE OF LORDS", ctHouseOfLords},
        {"CROWN", ctCrownCourt},              {"MAGISTRATE", ctMagistratesCourt},
        {"PROTECTION", ctCourtOfProtection},  {"EMPLOYMENT", ctEAT},
    };
    // These kinds set the type alone; the place is not looked for.
    for (const Kind& K : Kinds)
        if (Has(K.Word)) {
            SetCourtType(K.Type);
            return true;
        }
    if (Has("UPPER TRIBUNAL")) {
        SetCourtType(ctUpperTribunal);
        if (Has("ADMINISTRATIVE"))
            SetDivision(ctdUTAdministrative);
        else if (Has("IMMIGRATION"))
            SetDivision(ctdUTImmigration);
        else if (Has("LANDS"))
            SetDivision(ctdUTLands);
        else if (Has("TAX"))
            SetDivision(ctdUTTax);
        return true;
    }
    // Keeping the whole text as the name loses nothing: FullName gives it back unchanged for
    // ctUndefined, and Heading prints it in upper case.
    SetCourtType(ctUndefined);
    SetCourtName(Text);
    return false;
}
