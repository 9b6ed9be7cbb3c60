// The pages of the CIV CLAIM1A form, versions 8 and 9.
#include "legalaid/claimforms/claim1aforms.h"

#include "core/framework/classinfo.h"
#include "export/model/exportdate.h"
#include "export/options/claim1exportoptions.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claimforms/claim1sections.h"
#include "legalaid/claimforms/claim1wording.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::claimsides;

namespace {

// Size is in half-points, as RTF counts them: SizedA(26, "CIV CLAIM1A") gives "\fs26 CIV CLAIM1A",
// which is 13 point. The number is filled in before Rtf is appended, so a percent sign in the text
// cannot be taken for a placeholder.
TRTFText SizedA(int Size, const char* Rtf) { return F(QStringLiteral("\\fs%1 ").arg(Size) + QString::fromUtf8(Rtf)); }

// Left half of the page footers. It has no borders, so pages 2 and 12, whose footer draws the
// bottom line of the frame, build the cell themselves with a top border.
TClaimCell FormNameA(int32_t Edge, int Size = 26) { return Cell(Edge, None, SizedA(Size, "CIV CLAIM1A")); }
TClaimCell PageNoA(int32_t Edge, int Page) { return Cell(Edge, None, F(QStringLiteral("\\fs24 Page %1").arg(Page))); }
// Takes ready-made text, so the caller decides between F for markup and D for data.
TClaimCell Centred(int32_t Edge, uint8_t Sides, const TRTFText& Text) { return Cell(Edge, Sides, Text, paCentre); }

// A line's date as day/month/two-digit year, each entry after its leading
// text.
QString DateStr2(const TExportDate* Date)
{
    // A day, month or year of zero or less is left out but its slashes stay: 5 March 2015 gives
    // "5/3/15", the same date without a day "/3/15". Days and months are not padded with a zero.
    // Several entries are run together with nothing but their own LeadingText between them.
    QString Out;
    // The null test is part of the loop condition, so a missing date gives an empty string.
    for (int i = 0; Date && i < Date->Count(); ++i) {
        const TDateEntryValue& E = Date->Entry(i);
        // Only a year of four digits is cut to its last two; a shorter one is printed whole. 2015
        // becomes "15" and 987 stays "987".
        const QString Year = E.Year > 0 ? QString::number(E.Year) : QString();
        Out += E.LeadingText + (E.Day > 0 ? QString::number(E.Day) : QString()) + u'/'
               + (E.Month > 0 ? QString::number(E.Month) : QString()) + u'/'
               + (Year.size() == 4 ? Year.right(2) : Year);
    }
    return Out;
}

} // namespace

template <int Version>
TClaim1APages<Version>::TClaim1APages(const QString& TemplateName, const QString& Group, const QString& Location,
                                      bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                      const QString& PreviewTemplate, TGridObject* aParent)
    : TClaim1Template(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // These settings come after the base's constructor and so replace whatever it chose. FDocTypes
    // is assigned, not added to, which leaves the CLAIM1 document as the one type this template
    // accepts.
    SetIsForm(true);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edCLAIM1);
    // The base's constructor ran the base's defaults only.
    DefaultFASColumns();
}

template <int Version>
void TClaim1APages<Version>::DefaultFASColumns()
{
    // Sets all nineteen edges that Assign copies. It is not virtual, so the constructor and
    // DefaultValues can both call it with the same result.
    FASDateCol = 1160;
    // The order of this list is the order of the columns on paper, because the edge grows with
    // each entry. A column inserted in the wrong place would take its neighbour's position.
    int32_t* Steps[] = {&FASCourtCol,   &FASHearingCol,    &FASTimeCol,   &FASUnitsCol,
                        &FASRateCol,    &FASFeeCol,        &FASBoltOnCol, &FASBoltOnCostCol,
                        &FASBundleCol,  &FASSettlementCol, &FASTravelCol};
    // Eleven columns of equal width 782: the court column ends at 1784, the hearing column at
    // 2566, and so on to the travel column at 1784 + 10 * 782 = 9604. The next two steps would be
    // 10386 and 11168, which are the edges given to the last two columns below.
    int32_t Edge = 1784;
    for (int32_t* Col : Steps) {
        *Col = Edge;
        Edge += 782;
    }
    // Version 9 puts the net total before the VAT.
    FASVatCol = Version == 8 ? 10386 : 11168;
    // The two edges change places with the version, so whichever column is last ends at 11168, the
    // right edge used by many other rows of the form. A test for 8 here treats any other version
    // as 9.
    FASTotalCol = Version == 8 ? 11168 : 10386;
    BoltOnDateCol = 1897;
    // The right edge of the whole bolt-on table, which is why its part heading is a single cell
    // ending here.
    BoltOnClaimCol = 6092;
    TravelBoltOnDateCol = 1557;
    TravelBoltOnDistanceCol = 4165;
    // The travel table's last edge is that of the hearing table, so the two end on the same line.
    TravelBoltOnClaimCol = 11168;
}

template <int Version>
QString TClaim1APages<Version>::OldSettingsFileName() const
{
    return Version == 8 ? QStringLiteral("Claim1Av8Template.xml") : QStringLiteral("Claim1Av9Template.xml");
}

template <int Version>
void TClaim1APages<Version>::DefaultValues()
{
    // The base goes first and the FAS edges after it, so a reset to defaults also undoes edges
    // that Assign copied.
    TClaim1Template::DefaultValues();
    DefaultFASColumns();
}

template <int Version>
void TClaim1APages<Version>::Assign(const TGridItem* Source)
{
    TClaim1Template::Assign(Source);
    // Inside the template the class name means this version only, so a version 8 source gives null
    // for a version 9 target, and the base's settings alone are taken. Copying the edges across
    // would give version 9 a total edge of 11168 followed by a VAT edge of 10386, and its last two
    // columns would run backwards.
    const auto* Other = dynamic_cast<const TClaim1APages*>(Source);
    if (!Other)
        return;
    // Lists all nineteen edges by hand. A new edge field must be added here as well as in
    // DefaultFASColumns, or copies of a template would keep their old value for it.
    for (int32_t TClaim1APages::* Col :
         {&TClaim1APages::FASDateCol, &TClaim1APages::FASCourtCol, &TClaim1APages::FASHearingCol,
          &TClaim1APages::FASTimeCol, &TClaim1APages::FASUnitsCol, &TClaim1APages::FASRateCol,
          &TClaim1APages::FASFeeCol, &TClaim1APages::FASBoltOnCol, &TClaim1APages::FASBoltOnCostCol,
          &TClaim1APages::FASBundleCol, &TClaim1APages::FASSettlementCol, &TClaim1APages::FASTravelCol,
          &TClaim1APages::FASVatCol, &TClaim1APages::FASTotalCol, &TClaim1APages::BoltOnDateCol,
          &TClaim1APages::BoltOnClaimCol, &TClaim1APages::TravelBoltOnDateCol,
          &TClaim1APages::TravelBoltOnDistanceCol, &TClaim1APages::TravelBoltOnClaimCol})
        this->*Col = Other->*Col;
}

template <int Version>
void TClaim1APages<Version>::SetTemplateVariables(TExportingDocument* Doc)
{
    TClaim1Template::SetTemplateVariables(Doc);
    // Any other kind of document gets the base's preparation and nothing more.
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    if (!Claim)
        return;
    Claim->SetFormType(cftClaim1A);
    // Must be done before RTFExport, since ExportAddendum asks the schedules at the end of that
    // run whether the counsel table is wanted.
    if (TClaim1Schedules* Sch = Claim->Schedules())
        Sch->SetWantCounselAddendum(false);
}

template <int Version>
void TClaim1APages<Version>::RTFExport(TExportingDocument* Doc)
{
    // The base's step runs before the type test, so it also happens for a document that is not a
    // claim.
    TExportingTemplate::RTFExport(Doc);
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    TkrRTFEngine* W = RTF();
    // The page writers call RTF()-> without a test of their own and rely on this check for the
    // engine.
    if (!Claim || !W)
        return;
    W->StartSection(true);
    // Created directly after StartSection, so the return above cannot close a section that was not
    // opened, while an exception in a page writer still closes this one.
    const TSectionGuard Guard{W};
    // The order is fixed by the page numbers, which are literals in the footers and in the
    // cross-references. Pages 1 to 12 end with their own page break. Page 13 does not, because
    // ExportAddendum starts a new page when it has something to print.
    ExportPage1(Claim);
    ExportPage2(Claim);
    ExportPage3(Claim);
    ExportPage4(Claim);
    ExportPage5(Claim);
    ExportPage6(Claim);
    ExportPage7(Claim);
    ExportPage8(Claim);
    ExportPage9(Claim);
    ExportPage10(Claim);
    ExportPage11(Claim);
    ExportPage12(Claim);
    ExportPage13(Claim);
    ExportAddendum(Claim);
}

// Page 1

template <int Version>
void TClaim1APages<Version>::ExportPage1(TClaim1* Doc)
{
    Row({}, {Empty(3685), Empty(8000), Text(10940, None, "\\fs28 CIV CLAIM1A", paRight)});
    TClaimCell Logo = Cell(2550, None, LogoPicture());
    // The logo spans the two title rows. mtFirst opens the merged cell here, and the mtMerge cell
    // of the next title row continues it. Both end at 2550, and RTF needs the edges to agree for
    // the merge to hold.
    Logo.Merge = mtFirst;
    TClaimCell Title = Text(10940, None, "\\fs48 Claim for costs in fixed fee");
    // A pointer to the document's own notes, so they are attached to the form's title. Doc must
    // stay alive until the row is written.
    Title.Notes = &Doc->Notes();
    Row({0, -600}, {Empty(700), Logo, Title});
    TClaimCell Merged = Empty(2550);
    Merged.Merge = mtMerge;
    Row({0, -600}, {Empty(700), Merged, Text(10940, None, "\\fs48 family cases")});
    // Version 9 keeps the row with an empty last cell, so the block below starts at the same
    // height in both versions.
    Row({0, -400}, {Empty(2550), Empty(8280),
                    Version == 8 ? Valign(Text(10940, None, " For Official Use Only", paRight), vaBottom)
                                 : Valign(Empty(10940), vaBottom)});
    // Version 8 has a block of its own; version 9 uses the one inherited from TClaim1Template.
    if (Version == 8)
        ExportClaimTypeBlock8(Doc);
    else
        ExportClaimTypeBlock(Doc);

    const TClaimRow At{280};
    // A thin row that still carries the left and right borders, so the frame round the section is
    // not broken between two lines of text.
    auto Gap = [](int32_t Height = -100) { Spacer(280, 10940, L | R, Height); };
    Row(At, {Empty(624, L | T), Text(10940, R | T, "\\b\\fs32 Section 1")});
    Gap();
    Row(At, {Empty(800, L), Text(10940, R, "\\b\\fs32 Your client's details")});
    Gap();
    // The version moves just the border between label and answer. The answer line ends at 10602 in
    // both.
    Row(At, {Empty(800, L), Text(Version == 8 ? 3912 : 4500, None, "\\b Our case reference number:"),
             Cell(10602, B, Field("CertNo", Doc->MainClientCLSFundingCertificateNo())), Empty(10940, R)});
    Gap();
    // Labels and answers alternate along rising edges. The answers have a bottom border alone,
    // which prints as the line to write on, and the last empty cell carries the frame's right
    // side.
    Row(At, {Empty(800, L), Text(1500, None, "Title:"), Cell(2438, B, Field("Title", Doc->MainClientTitle())),
             Text(3800, None, "First name:"), Cell(6300, B, Field("FirstName", Doc->MainClientFirstName())),
             Text(7520, None, "Surname:"), Cell(10602, B, Field("Surname", Doc->MainClientLastName())), Empty(10940, R)});
    Gap();
    Row(At, {Empty(6973, L), Text(8500, None, "Date of birth:"),
             Cell(10602, B, Field("DateOfBirth", Doc->MainClientDateOfBirth())), Empty(10940, R)});
    Gap();
    Row(At, {Empty(800, L),
             Text(10940, R,
                  "\\b\\fs20 Does this claim cover more than one certificate? If so, give the other case reference "
                  "numbers and the percentage apportionments between the cases:")});
    // The bottom border of this row closes the first frame, and the top border of the spacer after
    // it opens the next one.
    Row(At, {Empty(800, L | B), Cell(10940, R | B, Field("OtherCerts", Doc->NonMainCertificateNosEx()))});
    Spacer(280, 10940, L | R | T);
    Row(At, {Empty(800, L), Text(10940, R, "\\b\\fs32 Your Details")});
    Gap();
    ExportSupplierNumbers(Doc);
    Gap(-200);
    Row(At, {Empty(800, L), Text(2500, None, "Name of firm:"), Cell(10602, B, Field("FirmName", Doc->SolicitorName())),
             Empty(10940, R)});
    Gap(-200);
    Row(At, {Empty(800, L), Text(3061, None, "Your case reference:"),
             Cell(10602, B, Field("FirmRef", Doc->SolicitorRef())), Empty(10940, R)});
    Gap(-200);
    // The second label edge that depends on the version: 3685 or 4000. The contact name gets the
    // remaining width up to 7090.
    Row(At, {Empty(800, L), Text(Version == 8 ? 3685 : 4000, None, "Contact name for enquiries:"),
             Cell(7090, None, Field("ContactName", Doc->SolicitorContactName())), Text(8220, None, "Tel no:"),
             Cell(10602, B, Field("TelNo", Doc->SolicitorTel())), Empty(10940, R)});
    Row(At, {Empty(800, L), Text(3855, None, "Email address for enquiries:"),
             Cell(10602, B, Field("EmailAddress", Doc->SolicitorEmail())), Empty(10940, R)});
    // This empty row and the one before the final-bill question are a
    // hairline high: at their natural height LibreOffice lays the page out a
    // line longer than the paper, and the page line goes over.
    Row({280, -100}, {Empty(10940, L | R | B)});

    Spacer(280, 10940, L | R | T);
    Row(At, {Empty(800, L), Text(10940, R, "\\b\\fs32 Previous advice and other related claims")});
    Gap();
    Row(At, {Empty(800, L),
             Text(10940, R,
                  "Did your client receive advice under legal help, family help (lower) or help with family mediation "
                  "in this matter?")});
    Gap();
    // Yes and No are two boxes fed by two separate getters. The page does not derive one from the
    // other, so an unanswered question can leave both empty.
    Row(At, {Empty(2437, L), Cell(2891, None, Box("LegalHelpYes", Doc->LegalHelpYes())), Text(4422, None, "Yes"),
             Cell(4988, None, Box("LegalHelpNo", Doc->LegalHelpNo())), Text(10940, R, "No")});
    Gap();
    Row(At, {Empty(800, L), Text(4422, None, "Date legal help form signed:"),
             Cell(6200, B, Field("LegalHelpSignedDate", Doc->LegalHelpSignedDateStr())), Empty(10940, R)});
    Gap();
    Row(At, {Empty(800, L),
             Text(10940, R, "If prior to 1st October 2007, please confirm the total costs plus disbursements reported,")});
    Row(At, {Empty(800, L),
             Text(10940, R, "including VAT. If on or after 1st October 2007, please confirm amount you received in")});
    Row(At, {Empty(800, L), Text(7500, None, "payment, excluding any settlement fee(s) but including VAT:  \\'a3 "),
             Cell(8487, B, Field("LegalHelpCosts", Doc->LegalHelpCostsStr())), Empty(10940, R)});
    Row({280, -100}, {Empty(10940, L | R)});
    // The form asks the reverse of what the claim stores: "final bill: Yes" is ticked from
    // FurtherClaimsNo, and "No" from FurtherClaimsYes. Pairing the names by their endings would
    // turn the answer round. pkNext holds the question on the same page as the warning that
    // follows it.
    Row({280, 0, pkNext}, {Empty(800, L), Text(8390, None, "Is this the final bill on this certificate?"),
                           Cell(8900, None, Box("FinalBillYes", Doc->FurtherClaimsNo())), Text(9524, None, "Yes"),
                           Cell(10091, None, Box("FinalBillNo", Doc->FurtherClaimsYes())), Text(10940, R, "No")});
    Row({280, 0, pkNext},
        {Empty(800, L),
         Text(10940, R, "\\b If yes, please note the case will be closed and you will be unable to submit further claims.")});
    Row(At, {Space(10940, L | R | B)});
    // The edition line. Page 13 prints the same version and month, so a change here has to be made
    // there too.
    Row(At, {Empty(800), FormNameA(2777), PageNoA(3968, 1), Text(5499, None, Version == 8 ? "Version 8" : "Version 9"),
             Text(8107, None, Version == 8 ? "April 2015" : "November 2015"),
             Cell(10940, None, SizedA(18, kr::claimwording::CopyrightNotice.Rtf))});
    RTF()->NewPageCompact();
}

template <int Version>
void TClaim1APages<Version>::ExportClaimTypeBlock8(TClaim1* Doc)
{
    // The tag number box runs from 6860 to 10940, and the three empty boxes of the next row divide
    // exactly that width, so the two rows form one block.
    Row({}, {Empty(800), Text(6860, R, "Please indicate if:"),
             Valign(Text(10940, Box4, "Tag No:      /          /"), vaBottom)});
    Row({}, {Empty(800), Cell(1190, None, Box("LSCCosts", Doc->LSCCosts())),
             Valign(Text(6860, None, "Claim for costs to be assessed by the LAA."), vaBottom),
             Valign(Empty(7710, Box4), vaBottom), Valign(Empty(9270, Box4), vaBottom),
             Valign(Empty(10940, Box4), vaBottom)});
    Row({}, {Empty(800), Cell(1190, None, Box("AssessedCosts", Doc->ASsessedCosts())),
             Text(10940, None, "Claim for costs assessed by the Court")});
    Row({}, {Empty(800), Cell(1190, None, Box("ExceptionalCaseFunding", Doc->ExceptionalFunding())),
             Text(10940, None, "The case was funded under an Exceptional Case Funding determination.")});
    // The qualified name calls TExportingDocument's CaseType itself, without virtual dispatch. A
    // plain CaseType() would pick up any version that a class nearer to TClaim1 declares.
    Row({}, {Empty(800), Text(4500, None, "\\b Type of Case:"),
             Cell(10000, B, Field("CaseType", Doc->TExportingDocument::CaseType())), Empty(10940)});
    Row({280}, {Space(10940)});
}

// Page 2

template <int Version>
void TClaim1APages<Version>::ExportPage2(TClaim1* Doc)
{
    const TClaimRow At{510};
    // A full-height empty row inside the frame. The Keep argument lets the certification block tie
    // the row to what follows; elsewhere the default leaves a page break possible.
    auto Blank = [](TParagraphKeep Keep = pkNone) { Row({510, 0, Keep}, {Empty(10658, L | R)}); };
    Row({510, -100}, {Empty(10658, L | R | T)});
    Row(At, {Empty(800, L), Text(6633, None, "\\b\\fs32 Outcome of case"), Empty(10658, R)});
    Row(At, {Space(800, L), Text(4500, None, "Date of issue of proceedings:"),
             Cell(6200, B, Field("IssueOfProceedingsDate", Doc->IssueOfProceedingsDateStr())), Space(10658, R)});
    // The rows are left out altogether in version 8, so everything below them stands two rows
    // higher there.
    if (Version == 9) {
        Row(At, {Space(800, L), Text(5000, None, "Date of issue of emergency certificate:"),
                 Cell(10148, B, Field("EmergencyCertDate", Doc->EmergencyCertificateDate())), Empty(10658, R)});
        Row(At, {Space(800, L), Text(5000, None, "Date of issue of substantive certificate:"),
                 Cell(10148, B, Field("CertDate", Doc->CertificateDate())), Empty(10658, R)});
    }
    Row(At, {Space(800, L), Text(10658, R, "\\b\\fs28 Outcomes")});
    Row(At, {Space(800, L),
             Cell(10658, R,
                  F("\\fs24 When answering the following questions, please use the relevant codes referred to in the "
                    "Certificate Outcomes Checklist.  ")
                      + F(kr::claimwording::OutcomesChecklist.Rtf))});
    Row(At, {Empty(800, L), Text(10658, R, "Please complete for all claims including any interim claims.")});
    Blank();
    // Version 9 moves the boxes to the right by 1000. Both versions leave the same box width: 6689
    // - 6009 = 680 and 7689 - 7009 = 680.
    const int32_t TextEdge = Version == 8 ? 6009 : 7009;
    const int32_t BoxEdge = Version == 8 ? 6689 : 7689;
    // Keeps the printed question, the form field's name and the answer together. The numbers are
    // part of the labels, so the entries must stay in this order.
    const struct
    {
        const char* Label;
        const char* Name;
        QString Value;
    } Outcomes[] = {
        {"1.  At what stage did case end?", "OutcomeStage", Doc->OutcomeStageStr()},
        {"2.  How did case end?", "OutcomeHow", Doc->OutcomeHowStr()},
        {"3.  What was the result?", "OutcomeResult", Doc->OutcomeResultStr()},
        {"4.  Was ADR proposed or used?", "OutcomeADR", Doc->OutcomeADRStr()},
        {"5.  Were significant wider public benefits achieved?", "OutcomeBenefits", Doc->OutcomeBenefitsStr()},
    };
    for (const auto& O : Outcomes) {
        Row(At, {Space(800, L), Text(TextEdge, None, O.Label), Cell(BoxEdge, Box4, Field(O.Name, O.Value)),
                 Empty(10658, R)});
        Blank();
    }
    Row(At, {Space(800, L), Text(7500, None, "Date of final Order, or date of last work on file if no final order:"),
             Cell(9500, B, Field("FinalWorkDate", Doc->FinalWorkDateStr())), Space(10658, R)});
    Row(At, {Space(800, L), Text(10658, R, "\\b\\fs28 Recoveries")});
    Row(At, {Space(800, L), Text(10658, R, "Indicate which, if any, of the following were awarded:")});
    Blank();
    // The boxes and captions reuse the edges 4308, 4705, 6462 and 6916 in the wasted costs
    // question below, which lines the tick boxes up under one another.
    Row(At, {Space(800, L), Empty(2267), Cell(2664, None, Box("CostsAwarded", Doc->CostsAwarded())),
             Text(4308, None, "Costs"), Cell(4705, None, Box("DamagesAwarded", Doc->DamagesAwarded())),
             Text(6462, None, "Damages"), Cell(6916, None, Box("PropertyAwarded", Doc->PropertyAwarded())),
             Text(10658, R, "Property")});
    Blank();
    // The page numbers are plain text. They point to what ExportPage12 and ExportPage13 write and
    // must be changed if those pages move.
    Row(At, {Space(800, L), Cell(10658, R, F("\\b\\fs24 If any of the above were awarded you must also complete pages "
                                             "12 & 13.  ")
                                               + F(kr::claimwording::PropertyRecovered.Rtf))});
    Blank();
    Row(At, {Empty(800, L), Text(4308, None, "Was a wasted costs order made?"),
             Cell(4705, None, Box("WastedCostsYes", Doc->WastedCostsYes())), Text(6462, None, "Yes"),
             Cell(6916, None, Box("WastedCostsNo", Doc->WastedCostsNo())), Text(10658, R, "No")});
    Row(At, {Space(800, L), Text(10658, R, "If yes, please attach a copy and complete Section 6.")});
    // From here pkNext ties the empty row and the heading to the certificate's text, so that the
    // heading cannot be left alone at the foot of a page.
    Blank(pkNext);
    Row({510, 0, pkNext}, {Text(10658, L | R | T, "\\b\\fs32 Certification")});
    // The three certificates share one cell. The first \par of each pair ends the paragraph and
    // the second leaves an empty line between the texts.
    Row(At, {Cell(10658, L | R,
                  F(kr::claimwording::CertifyCorrect.Rtf) + F("\\par \\par ")
                      + F(kr::claimwording::CertifyAgencyAssessed.Rtf) + F("\\par \\par ")
                      + F(kr::claimwording::CertifyCourtAssessed.Rtf))});
    Blank(pkNext);
    // Kept with the next row, so the signature line stays on the page of the words that say who
    // may sign.
    Row({510, 0, pkNext}, {Text(1700, L, "Signed:"), Empty(7540, B), Text(8277, None, "Date:"), Empty(10318, B),
                           Empty(10658, R)});
    Row(At, {Cell(10658, L | R, F(kr::claimwording::AuthorisedLitigator.Rtf))});
    Row({510, 0, pkNext}, {Text(1587, L, "Name:"), Cell(10318, None, Field("CertificationName", Doc->CertificationName())),
                           Empty(10658, R)});
    Row(At, {Space(1587, L), Space(10318), Space(10658, R)});
    // The top borders of the footer cells draw the bottom line of the frame, as no row above
    // closes it. Replacing them with FormNameA and PageNoA, which have no borders, would leave the
    // frame open.
    Row(At, {Cell(5000, T, SizedA(26, "CIV CLAIM1A")), Cell(7000, T, F("\\fs24 Page 2")), Space(10658, T)});
    RTF()->NewPageCompact();
}

// Page 3: the same in both versions

template <int Version>
void TClaim1APages<Version>::ExportPage3(TClaim1* Doc)
{
    const TClaimRow At{510};
    // The default continues the frame. The calls with T and B open it at the top of the page and
    // close it after the half fee question.
    auto Thin = [](uint8_t Sides = L | R) { Row({510, -100}, {Empty(10658, Sides)}); };
    // The parameter is called Text and hides the cell helper of that name inside the lambda, so
    // the row has to be built with Cell.
    auto Line = [&](const TRTFText& Text) { Row(At, {Space(800, L), Cell(10658, R, Text)}); };
    auto Nature = [&](int32_t First, const char* Name, bool Checked, const char* Label) {
        QList<TClaimCell> Cells;
        // Both forms put the tick box at 1400 and differ in the cells before it. First = 800 gives
        // the edges 800, 900, 1400 and 10658; any other value gives 900, 1400 and 10658. The left
        // border sits on the first cell in either case.
        if (First == 800)
            Cells << Space(800, L) << Space(900);
        else
            Cells << Space(900, L);
        Cells << Cell(1400, None, Box(Name, Checked)) << Text(10658, R, Label);
        Row(At, Cells);
    };
    Thin(L | R | T);
    Line(F("\\b\\fs32 Section 2"));
    Thin();
    Line(F("\\b ") + F(kr::claimwording::Claim1AAspects.Rtf));
    Thin();
    Line(F("\\b\\fs32 Nature of the proceedings"));
    Line(F("Give details of the case, including any factors in support of time spent in attendance and "
           "preparation:\\par "));
    // Both the narrative and the property explanations are data text.
    TRTFText Content = D(Doc->Narrative());
    const QString Properties = Doc->PropertyDescription(this, QString());
    // The separating \par is added only when there is a property text, so a claim without one has
    // no empty paragraph after its narrative. The break is markup and goes through F.
    if (!Properties.isEmpty())
        Content += F("\\par ") + D(Properties);
    TkrRTFEngine* W = RTF();
    // The content already mixes data with a paragraph break, so it is given to the engine as RTF
    // text and not through the Field helper, which receives plain strings elsewhere on these
    // pages. Without an engine the text is used as it stands.
    Line(W ? W->FormField(QStringLiteral("Narrative"), Content) : Content);
    Line(F(" "));
    Nature(800, "CareAndSupervisionProceedings", Doc->CareAndSupervisionProceedings(),
           "Care and supervision proceedings (complete section A below)");
    Nature(800, "OtherPublicLawChildrenCase", Doc->OtherPublicLawChildrenCase(),
           "Other public law children case (go straight to section 3)");
    Nature(800, "PrivateLawChildrenCase", Doc->PrivateLawChildrenCase(),
           "Private law children case (complete section B on page 4)");
    Nature(800, "FinanceCase", Doc->FinanceCase(), "Finance case (complete section B on page 4)");
    // The one entry that starts at 900, and so the one without the extra narrow cell in front of
    // its box.
    Nature(900, "DomesticAbuseCase", Doc->DomesticAbuseCase(), "Domestic abuse case (complete section B on page 4)");
    Thin();
    Row(At, {Space(900, L),
             Text(6519, None,
                  "\\b Have any other providers acted in this matter?\\b0\\par If yes, a separate claim must be "
                  "submitted."),
             Cell(6850, None, Box("OtherProvidersActedYes", Doc->OtherProvidersActedYes())), Text(7653, None, "Yes"),
             Cell(8000, None, Box("OtherProvidersActedNo", Doc->OtherProvidersActedNo())), Text(10658, R, "No")});
    Thin();
    Row(At, {Space(900, L), Text(6519, None, "Is this a change of solicitor half fee?"),
             Cell(6850, None, Box("ChangeOfSolicitorHalfFeeYes", Doc->ChangeOfSolicitorHalfFeeYes())),
             Text(7653, None, "Yes"),
             Cell(8000, None, Box("ChangeOfSolicitorHalfFeeNo", Doc->ChangeOfSolicitorHalfFeeNo())),
             Text(10658, R, "No")});
    Thin(L | R | B);
    Thin();
    Line(F("\\b\\fs32 Actual costs incurred"));
    Thin();
    Line(F("\\b\\fs26 A)  Care and supervision cases"));
    Row(At, {Space(800, L), Space(4000), Text(6150, None, "\\b Net", paCentre), Text(8600, None, "\\b VAT", paCentre),
             Space(10658, R)});
    // The label takes two rows. The amounts are boxed in this one, and the cells under them in the
    // next carry just a top border, so the boxes do not look twice as high. These are the public
    // law figures; page 4 prints the private law ones.
    Row(At, {Space(800, L), Text(3900, None, "Profit Costs (exc advocacy"), Space(4000),
             Cell(6000, Box4, D(Doc->NetProfitLessAdvPublicStr()), paRight), Space(6300),
             Cell(8400, Box4, D(Doc->ProfitLessAdvVatPublicStr()), paRight), Space(10658, R)});
    Row(At, {Space(800, L), Text(3900, None, "and enhancements)"), Space(4000), Text(6000, T, " ", paRight),
             Space(6300), Text(8400, T, " ", paRight), Space(10658, R)});
    Thin();
    // The boxes at 3600 and 5250 recur in the questions below, so the answers form columns down
    // the section.
    Row(At, {Space(800, L), Text(3174, None, "In which region are you\\par based?"),
             Cell(3600, None, Box("RegionMidlands", Doc->RegionMidlands())), Text(4900, None, "Midlands"),
             Cell(5250, None, Box("RegionNorth", Doc->RegionNorth())), Text(6200, None, "North"),
             Cell(6689, None, Box("RegionSouth", Doc->RegionSouth())), Text(7483, None, "South"),
             Cell(7937, None, Box("RegionWales", Doc->RegionWales())), Text(9000, None, "Wales"), Space(10658, R)});
    Row(At, {Space(800, L), Text(3174, None, "Is your client"), Cell(3600, None, Box("ClientChild", Doc->ClientChild())),
             Text(4900, None, "A child?"), Cell(5250, None, Box("ClientParent", Doc->ClientParent())),
             Text(6600, None, "A parent?"), Cell(7000, None, Box("ClientJoined", Doc->ClientJoined())),
             Text(8600, None, "Joined?"), Space(10658, R)});
    Row(At, {Space(10658, L | R)});
    Row(At, {Space(800, L), Text(3174, None, "How many clients are you \\par acting for? "),
             Cell(3600, None, Box("ActingOne", Doc->ActingOne())), Text(4900, None, "1 "),
             Cell(5250, None, Box("ActingTwoMore", Doc->ActingTwoMore())), Text(6600, None, "2 or more"),
             Space(10658, R)});
    Row(At, {Space(800, L), Text(3174, None, "In front of whom did the\\par case finish? "),
             Cell(3600, None, Box("FinishHighCourt", Doc->FinishHighCourt())), Text(4900, None, "High Court Judge"),
             Cell(5250, None, Box("FinishCountyCourt", Doc->FinishCountyCourt())),
             Text(6600, None, "District or Circuit Judge"), Cell(7000, None, Box("FinishFPC", Doc->FinishFPC())),
             Text(10000, None, "Lay Justices or clerks"), Space(10658, R)});
    Thin();
    Row(At, {Space(800, L), Text(4000, None, "Now go to Part C on page 4"), Space(10658, R)});
    // Closes the page's second frame, the one for the actual costs.
    Row(At, {Empty(10658, L | R | B)});
    Row(At, {FormNameA(5000), PageNoA(7000, 3), Space(10658)});
    RTF()->NewPageCompact();
}

// Page 4: one implementation, the version's cross-references

template <int Version>
void TClaim1APages<Version>::ExportPage4(TClaim1* Doc)
{
    TClaim1Schedules* Sch = Doc->Schedules();
    const TClaimRow At{150};
    const int32_t Edge = P7BorderCol;
    // The cell holds \~, RTF's non-breaking space, and so is not empty. The default height makes a
    // thin row; the calls that pass 0 ask for the natural height.
    auto Hard = [&](int32_t To, uint8_t Sides = L | R, int32_t Height = -100) {
        Row({150, Height}, {Text(To, Sides, "\\~")});
    };
    // Right-aligned for section C, where the amounts stand under each other. Section B passes
    // paLeft.
    auto Amount = [](int32_t To, const QString& Value, TParagraphAlignment A = paRight) {
        return Cell(To, Box4, D(Value), A);
    };
    // A row of section C: label, net and VAT boxes.
    auto Summary = [&](int32_t First, const char* Label, const QString& Net, const QString& Vat, int32_t Last) {
        Row(At, {Space(First, L), Text(5500, None, Label), Space(5896), Amount(8050, Net), Space(8220),
                 Amount(10204, Vat), Space(Last, R)});
    };
    auto Note = [&](int32_t First, const char* Rtf) { Row(At, {Space(First, L), Text(11168, R, Rtf)}); };
    // The sign is printed large and bold, and \b0\fs22 after it returns the text to normal weight
    // and 11 point.
    auto Plus = [&](int32_t Last) { Row(At, {Space(4251, L), Text(Last, R, "\\fs28 +\\b0\\fs22  ")}); };
    // The version 8 cross-references are kept as that edition printed
    // them, though its pages are numbered as version 9's.
    const bool V8 = Version == 8;

    Row({150, 0, pkNext}, {Text(11168, L | R | T, "\\b\\fs32 Actual costs incurred cont")});
    Hard(Edge, L | R, 0);
    Row({150, 0, pkNext}, {Text(11168, L | R, "\\b\\fs26 B)  Private law cases")});
    Row(At, {Space(4800, L), Text(6000, None, "\\b Net"), Space(7000), Text(8500, None, "\\b VAT"), Space(11168, R)});
    // Section B prints the private law figures, the counterparts of the public law ones in section
    // A on page 3.
    Row(At, {Space(1000, L), Text(4195, None, "Profit Costs (exc advocacy"),
             Amount(6236, Doc->NetProfitLessAdvPrivateStr(), paLeft), Space(6462),
             Amount(8503, Doc->ProfitLessAdvVatPrivateStr(), paLeft), Space(11168, R)});
    Row(At, {Space(1000, L), Text(4195, None, "and enhancements)"), Space(6236, T), Space(6462), Space(8503, T),
             Space(11168, R)});
    Hard(Edge);
    // The questions of section B share the box edges 4170 and 5890, and those with a third answer
    // add 7600, so the boxes line up down the page.
    Row(At, {Space(1000, L), Text(3800, None, "In which region are you\\par based?"),
             Cell(4170, None, Box("RegionBasedLondon", Doc->RegionBasedLondon())), Text(5500, None, "London"),
             Cell(5890, None, Box("RegionBasedNonLondon", Doc->RegionBasedNonLondon())),
             Text(11168, R, "Non London")});
    Hard(Edge);
    Note(1000, "Have you made a previous claim for payment on account in these proceedings?");
    Hard(Edge);
    Row(At, {Space(1000, L), Space(3800), Cell(4170, None, Box("PaymentOnAccountYes", Doc->PaymentOnAccountYes())),
             Text(5500, None, "Yes"), Cell(5890, None, Box("PaymentOnAccountNo", Doc->PaymentOnAccountNo())),
             Text(11168, R, "No")});
    Hard(Edge);
    Row(At, {Space(1000, L), Text(3800, None, "In front of whom did the\\par case finish?"),
             Cell(4170, None, Box("FinishHighCourtPrivate", Doc->FinishHighCourtPrivate())),
             Text(5500, None, "High Court Judge"),
             Cell(5890, None, Box("FinishCountyCourtPrivate", Doc->FinishCountyCourtPrivate())),
             Text(7200, None, "District or Circuit Judge"),
             Cell(7600, None, Box("FinishFPCPrivate", Doc->FinishFPCPrivate())),
             Text(11168, R, "Lay Justices or clerks")});
    Hard(Edge);
    Row(At, {Space(1000, L), Text(3800, None, "Are you claiming a \\par settlement fee?"),
             Cell(4170, None, Box("SettlementFeeYes", Doc->SettlementFeeYes())), Text(5500, None, "Yes"),
             Cell(5890, None, Box("SettlementFeeNo", Doc->SettlementFeeNo())), Text(11168, R, "No")});
    Hard(Edge);
    Row(At, {Space(1000, L), Text(3800, None, "Which levels of work\\par did you undertake?"),
             Cell(4170, None, Box("Level3", Doc->Level3())), Text(5500, None, "Level 3"),
             Cell(5890, None, Box("Level4", Doc->Level4())), Text(7200, None, "Level 4"),
             Cell(7600, None, Box("Enforcement", Doc->Enforcement())), Text(11168, R, "Enforcement")});
    Hard(Edge);
    Note(1000, "If you did not undertake work at all levels covered by your certificate, please explain why:");
    Hard(Edge);
    // The field's name keeps the form's own lower-case "l".
    Row(At, {Space(1000, L), Cell(11168, R, Field("WorkAtAlllevels", Doc->WorkAtAllLevelsReasons()))});
    Hard(Edge);
    Hard(Edge, L | R | T, 0);
    Row(At, {Text(5000, L, "\\b\\fs26 C)   Is this an Escape Case?"),
             Cell(5400, None, Box("ExceptionalCaseYes", Doc->ExceptionalCaseYes())), Text(6800, None, "Yes"),
             Cell(7200, None, Box("ExceptionalCaseNo", Doc->ExceptionalCaseNo())), Text(Edge, R, "No")});
    Hard(Edge);
    // The braces limit the bold type to the one word. Without the group everything after it in the
    // cell would be bold as well.
    Note(1000, "If {\\b Yes}, go to Section 3.  Your file of papers must be submitted with this form if the claim is to "
               "be assessed by the Agency.");
    Hard(Edge);
    Note(1000, "If {\\b No, }complete the remainder of this section");
    Row(At, {Space(6200, L), Text(7653, None, "Net amount"), Space(8787), Text(9700, None, "VAT"), Space(Edge, R)});
    // The amounts are finished strings from the schedules. This page adds nothing up, so the plus
    // and equals signs are layout, and a wrong sum has to be traced in TClaim1Schedules.
    Summary(3855, "Fixed Fee", Sch->FixedFeeNetStrFF(), Sch->FixedFeeVatStrFF(), Edge);
    Plus(Edge);
    Summary(3401, "Experts costs", Sch->ExpertBasicStrFF(), Sch->ExpertVatStrFF(), 11168);
    // Version 9's numbers match the page writers: the expert invoices are on page 6, the joint
    // experts and other disbursements on page 7, and counsel's fees on page 5. If a page is moved,
    // these texts must follow.
    Note(2400, V8 ? "(Complete details on pages 5 & 6)" : "(Complete details on pages 6 & 7)");
    Plus(Edge);
    Summary(3200, "Other Disbursements", Sch->NetDisbsStrFF(), Sch->DisbsVatStrFF(), 11168);
    Note(2400, V8 ? "(Complete details on page 6)" : "(Complete details on page 7)");
    Row(At, {Space(4251, L), Text(11168, R, "\\fs28 = ")});
    // Stands before the advocacy rows, so the total as printed covers the fixed fee, the experts
    // and the other disbursements; solicitor's and counsel's advocacy are shown separately below
    // it.
    Summary(3571, "Total", Sch->NetTotalStrFF(), Sch->TOtalVatStrFF(), 11168);
    Hard(11168);
    Summary(3401, "Solicitor advocacy", Sch->NetAdvStrFF(), Sch->AdvVatStrFF(), 11168);
    Note(1900, V8 ? "(Complete details on page 7 or 9)" : "(Complete details on page 8 or 10)");
    Plus(11168);
    Summary(3401, "Counsel advocacy", Sch->NetCounselStrFF(), Sch->CounselVatStrFF(), 11168);
    Note(1550, V8 ? "(Complete relevant details on pages 5 & 6)" : "(Complete relevant details on page 5)");
    Hard(11168);
    Row(At, {Text(11168, L | R, kr::claimwording::Claim1AClosing.Rtf)});
    Row({150, -100}, {Space(11168, L | R | B)});
    Row(At, {FormNameA(5000, 24), PageNoA(7000, 4)});
    RTF()->NewPageCompact();
}

// Pages 5 to 7 and 10: the shared sections

template <int Version>
void TClaim1APages<Version>::ExportPage5(TClaim1* Doc)
{
    // The table comes from the shared section. The footer with this form's name and page number,
    // and the break to the next page, are added here after it.
    ExportCounselFees(Doc);
    Row({150}, {FormNameA(2777), Space(5000), PageNoA(11055, 5)});
    RTF()->NewPageCompact();
}

template <int Version>
void TClaim1APages<Version>::ExportPage6(TClaim1* Doc)
{
    ExportExpertInvoices(Doc, -1);
    Row({150}, {FormNameA(2777), Space(5000), PageNoA(11055, 6)});
    RTF()->NewPageCompact();
}

template <int Version>
void TClaim1APages<Version>::ExportPage7(TClaim1* Doc)
{
    // The heading is written here, before the two shared sections that fill the page: joint
    // experts first, then the other disbursements.
    Row({}, {Text(11168, None, "\\b\\fs32 Section 3 continued")});
    Row({150}, {Empty(11168)});
    ExportJointExperts(Doc);
    ExportOtherDisbursements(Doc);
    Row({150}, {FormNameA(2777), Space(5000), PageNoA(11055, 7)});
    RTF()->NewPageCompact();
}

template <int Version>
void TClaim1APages<Version>::ExportPage10(TClaim1* Doc)
{
    // Page 10 in the export order, although it stands here with the other pages built from shared
    // sections.
    ExportScheduleOfTime(Doc);
    Row({}, {FormNameA(5000), PageNoA(7000, 10)});
    RTF()->NewPageCompact();
}

// Page 8: the Family Advocacy Scheme

template <int Version>
QList<TClaimCell> TClaim1APages<Version>::FASCells(const QList<TRTFText>& Texts, bool Blank) const
{
    // Version 9's net total column stands before the VAT column.
    const int32_t Edges[] = {FASDateCol,    FASCourtCol,      FASHearingCol, FASTimeCol,       FASUnitsCol,
                             FASRateCol,    FASFeeCol,        FASBoltOnCol,  FASBoltOnCostCol, FASBundleCol,
                             FASSettlementCol, FASTravelCol,  Version == 8 ? FASVatCol : FASTotalCol,
                             Version == 8 ? FASTotalCol : FASVatCol};
    QList<TClaimCell> Cells;
    // value(i) gives empty text when the list is shorter than fourteen, so a short list still
    // produces a full row. For a blank row the texts are not read at all. Just the edges are
    // switched by version here: the caller must already have put its last two texts in the
    // version's order.
    for (int i = 0; i < 14; ++i)
        Cells.append(Blank ? Empty(Edges[i], Box4) : Centred(Edges[i], Box4, Texts.value(i)));
    return Cells;
}

template <int Version>
TRTFText TClaim1APages<Version>::PartHeading(TCLAIM1Part* Part)
{
    // The wording comes from the CLAIM1 export options, so the headings of the three tables on
    // page 8 change together.
    return Phrase(ExportOptions()->CLAIM1EP()->PartHeading(), Part);
}

template <int Version>
void TClaim1APages<Version>::ExportFASLine(TClaim1FASSchItem* Line)
{
    // \fs14 is 7 point, the size of the column headings too, which lets fourteen columns fit
    // across the page.
    auto S = [](const QString& Value) { return F("\\fs14 ") + D(Value); };
    // The texts for columns 13 and 14, in the order FASCells gives their edges. Version 8 prints
    // VAT and then the total; version 9 prints the profit figure under "Total Net" and then VAT.
    // Changing the order in one place alone would put amounts under the wrong heading.
    const QString Last13 = Version == 8 ? Line->VatAmountStrEx() : Line->profitStrEx();
    const QString Last14 = Version == 8 ? Line->TotalStrEx() : Line->VatAmountStrEx();
    // The order of the values is that of the headings in ExportPage8. The time is a plain number,
    // so a line without any time shows 0 and not an empty cell.
    Row({366}, FASCells({S(DateStr2(Line->Date())), S(Line->CourtJudgeStr()), S(Line->HearingTypeStr()),
                         S(QString::number(Line->Time())), S(Line->HearingUnitsStr()), S(Line->RateStrEx()),
                         S(Line->BasicStrEx()), S(Line->BoltOnPercentageStr()), S(Line->BoltOnCostStr()),
                         S(Line->BundleCostStr()), S(Line->SettlementFeeStr()), S(Line->TravelFeeStr()), S(Last13),
                         S(Last14)},
                        false));
}

template <int Version>
void TClaim1APages<Version>::ExportBlankFASLine()
{
    Row({366}, FASCells({}, true));
}

template <int Version>
void TClaim1APages<Version>::ExportFASPartHeading(TCLAIM1Part* Part)
{
    // One cell across the whole table: its edge is that of the version's last column, 11168 by
    // default in both. It has no top border, since the row above already draws that line. The
    // braces keep \fs18 within the heading.
    TClaimCell C = Valign(Cell(Version == 8 ? FASTotalCol : FASVatCol, L | R | B,
                               F("{\\fs18 ") + PartHeading(Part) + F("}")),
                          vaCentre);
    C.Keep = pkTogether;
    // Points at the part's own notes, so the part must live until the row is written.
    C.Notes = &Part->Notes();
    Row({366, 0, pkTogether}, {C});
}

template <int Version>
void TClaim1APages<Version>::ExportBoltOnLine(TClaim1BoltOnSchItem* Line)
{
    Row({366}, {Centred(BoltOnDateCol, Box4, D(DateStr2(Line->Date()))),
                Centred(BoltOnClaimCol, Box4, D(Line->Description()))});
}

template <int Version>
void TClaim1APages<Version>::ExportBlankBoltOnLine()
{
    // Blank cells hold a single space, so they have content in the same style as the filled ones.
    Row({366}, {Centred(BoltOnDateCol, Box4, F(" ")), Centred(BoltOnClaimCol, Box4, F(" "))});
}

template <int Version>
void TClaim1APages<Version>::ExportBoltOnPartHeading(TCLAIM1Part* Part)
{
    // A single cell as wide as the two columns of the table.
    Row({366}, {Centred(BoltOnClaimCol, Box4, PartHeading(Part))});
}

template <int Version>
void TClaim1APages<Version>::ExportTravelBoltOnLine(TClaim1BoltOnSchItem* Line)
{
    // Here Description is the reason for the claim and stands last, with the distance between it
    // and the date. In the plain bolt-on table the same getter fills the second column.
    Row({366}, {Centred(TravelBoltOnDateCol, Box4, D(DateStr2(Line->Date()))),
                Centred(TravelBoltOnDistanceCol, Box4, D(Line->TravelDistance())),
                Centred(TravelBoltOnClaimCol, Box4, D(Line->Description()))});
}

template <int Version>
void TClaim1APages<Version>::ExportBlankTravelBoltOnLine()
{
    Row({366}, {Centred(TravelBoltOnDateCol, Box4, F(" ")), Centred(TravelBoltOnDistanceCol, Box4, F(" ")),
                Centred(TravelBoltOnClaimCol, Box4, F(" "))});
}

template <int Version>
void TClaim1APages<Version>::ExportTravelBoltOnPartHeading(TCLAIM1Part* Part)
{
    // One cell up to the last edge, so the heading covers all three columns.
    Row({366}, {Centred(TravelBoltOnClaimCol, Box4, PartHeading(Part))});
}

template <int Version>
template <class TLine>
void TClaim1APages<Version>::ExportFASTable(TClaim1* Doc, TExportingList* (TCLAIM1Part::*List)() const,
                                            void (TClaim1APages::*Heading)(TCLAIM1Part*),
                                            void (TClaim1APages::*Line)(TLine*), int BlankRows,
                                            void (TClaim1APages::*Blank)())
{
    TClaim1Schedules* Sch = Doc->Schedules();
    // The lines are written only for a claim that the authority assesses. Otherwise the table
    // consists of its blank rows.
    if (Doc->LSCCosts()) {
        const bool Break = PartBreak(Doc);
        for (int p = 0; p < Sch->PartCount(); ++p) {
            TCLAIM1Part* Part = Sch->ClaimPart(p);
            // Set on the shared schedules before the part's lines are fetched and written, so that
            // it agrees with the part in hand. It is not put back: after the loop the schedules
            // keep the last part's value.
            Sch->SetNatureOfProceedings(Part->NatureOfProceedings());
            TExportingList* Lines = (Part->*List)();
            // A part without lines gets no heading, even when the claim is divided into parts.
            // Such a part would otherwise show an empty section in the table.
            if (Break && Lines->Count() > 0)
                (this->*Heading)(Part);
            // The cast is unchecked. The caller has to name in TLine the class that List really
            // holds, because the compiler sees only a TExportingList.
            for (int k = 0; k < Lines->Count(); ++k)
                (this->*Line)(static_cast<TLine*>(Lines->ItemAt(k)));
        }
    }
    // The blank rows the schedules count, whether or not the lines were
    // written: the form keeps its size for a court-assessed claim.
    for (int n = 0; n < BlankRows; ++n)
        (this->*Blank)();
}

template <int Version>
void TClaim1APages<Version>::ExportPage8(TClaim1* Doc)
{
    TClaim1Schedules* Sch = Doc->Schedules();
    Row({}, {Space(537), Text(11338, None, "\\b\\fs32 Section 4 - Advocacy costs under Family Advocacy Scheme")});
    Row({}, {Space(11168)});
    Row({}, {Space(537), Text(11338, None,
                              "Please ensure you have provided the evidence required for your FAS payment. Details of "
                              "the evidence required can be found on the claim submission checklists and within the "
                              "electronic handbook.")});
    Row({}, {Space(11168)});
    // Kept in a variable because the same heading is column 13 in version 8 and column 14 in
    // version 9.
    const TRTFText Vat = F("\\fs14 VAT for\\par FAS\\par claims\\par \\par \\par \\'a3 : p");
    // The headings pass through FASCells like the lines, so they share the same edges and stay
    // above their columns when the edges change.
    Row({366}, FASCells({F("\\fs14 Date of\\par Hearing"), F("\\fs14 Type\\par of\\par Judge\\par HCJ\\par D/CJ\\par L/C"),
                         F("\\fs14 Interim/\\par final\\par advocates\\par meeting or\\par FDR"),
                         F("\\fs14 Actual\\par time\\par spent\\par (mins)"),
                         F("\\fs14 Number of\\par hearing\\par units or\\par days if\\par final\\par hearing"),
                         F("\\fs14 Rate \\par for\\par units"), F("\\fs14 Standard\\par fee total\\par cost"),
                         F("\\fs14 % bolt\\par on\\par claimed"), F("\\fs14 Cost of\\par bolt-\\par ons\\par \\par \\par \\'a3 : p"),
                         F("\\fs14 Advocate\\par bundle\\par payment\\par \\par \\par  \\'a3 : p"),
                         F("\\fs14 Settle-\\par ment\\par fee\\par \\par \\par  \\'a3 : p"),
                         F("\\fs14 Excep-\\par tional\\par travel\\par \\par \\par \\'a3 : p"),
                         Version == 8 ? Vat : F("\\fs14 Total Net"), Version == 8 ? F("\\fs14 Total") : Vat},
                        false));
    // The list, the heading, the line writer, the blank count and the blank writer must all belong
    // to the same table. The compiler checks their signatures, but would accept the travel
    // bolt-ons' heading with the plain bolt-ons.
    ExportFASTable<TClaim1FASSchItem>(Doc, &TCLAIM1Part::FASList, &TClaim1APages::ExportFASPartHeading,
                                      &TClaim1APages::ExportFASLine, Sch->BlankFASLines(),
                                      &TClaim1APages::ExportBlankFASLine);
    // Version 8 closes with one figure under its last column, the label standing over the VAT
    // column. Version 9 closes with two, net and VAT, and its label ends at the travel column so
    // that both columns stay free.
    if (Version == 8)
        Row({}, {Space(FASSettlementCol), Text(FASVatCol, None, "\\b Total", paCentre),
                 Cell(FASTotalCol, Box4, F("\\fs14 ") + D(Sch->FASTotalIfApplicableStr()))});
    else
        Row({}, {Text(FASTravelCol, None, "\\b Total", paRight),
                 Cell(FASTotalCol, Box4, F("\\fs14 ") + D(Sch->FASBasicIfApplicableStr())),
                 Cell(FASVatCol, Box4, F("\\fs14 ") + D(Sch->FASVatIfApplicableStr()))});
    Row({}, {Space(537), Text(FASFeeCol, None, "\\b\\fs26 Bolt on Payments")});
    Row({566}, {Space(11168)});
    Row({366}, {Centred(BoltOnDateCol, Box4, F("Date of\\par hearing")),
                Centred(BoltOnClaimCol, Box4, F("Bolt on claimed (please insert relevant\\par numbers)"))});
    // The same routine as for the hearing table, now with bolt-on lines. These lists are separate
    // from FASList, so a part can have a heading in one table and none in the other.
    ExportFASTable<TClaim1BoltOnSchItem>(Doc, &TCLAIM1Part::BoltOnList, &TClaim1APages::ExportBoltOnPartHeading,
                                         &TClaim1APages::ExportBoltOnLine, Sch->BlankBoltOnLines(),
                                         &TClaim1APages::ExportBlankBoltOnLine);
    Row({566}, {Space(11168)});
    Row({}, {Space(537), Text(11168, None, "\\b\\fs26 Exceptional travel bolt-on")});
    Row({566}, {Space(11168)});
    Row({366}, {Centred(TravelBoltOnDateCol, Box4, F("Date\\par ")),
                Centred(TravelBoltOnDistanceCol, Box4, F("Distance\\par ")),
                Centred(TravelBoltOnClaimCol, Box4, F("Reasons for claim\\par "))});
    // Shares its line class with the table above; what differs is the list taken from the part and
    // the writers, which add the distance column.
    ExportFASTable<TClaim1BoltOnSchItem>(Doc, &TCLAIM1Part::TravelBoltOnList,
                                         &TClaim1APages::ExportTravelBoltOnPartHeading,
                                         &TClaim1APages::ExportTravelBoltOnLine, Sch->BlankTravelBoltOnLines(),
                                         &TClaim1APages::ExportBlankTravelBoltOnLine);
    Row({566}, {FormNameA(3000), Space(5000), PageNoA(11055, 8)});
    RTF()->NewPageCompact();
}

// Page 9: escape and other public-law cases

template <int Version>
void TClaim1APages<Version>::ExportPage9(TClaim1* Doc)
{
    const TClaimRow At{680};
    // Like At, but kept with the row that follows. It is used within the declaration and the
    // signature blocks, where a page break would part a signature from its name.
    const TClaimRow Next{680, 0, pkNext};
    Row({280}, {Space(800), Text(11000, None,
                                 "\\b\\fs32 Section 5 - \\fs26 To be completed only for escape cases, other public law "
                                 "cases")});
    Row({}, {Space(2350), Text(10940, None, "\\b\\fs26 and solicitor advocacy costs not falling within FAS")});
    // A thin row without borders, which separates the headings from the frame opened by the next
    // row.
    Row({680, -100}, {Empty(10601)});
    Row({680, -100}, {Empty(10601, L | R | T)});
    Row(At, {Text(10601, L | R, "\\b\\fs32 Bill to be assessed by the Legal Aid Agency")});
    Row(At, {Text(10601, L | R, "\\b\\fs26 Details of work being claimed")});
    Row(At, {Text(10601, L | R,
                  "If you are seeking an enhanced rate or uplift, state percentage sought and give full reasons (if "
                  "the enhancement is claimed as a member of Resolution Accredited Specialist Scheme, Law Society's "
                  "Children Law Accreditation Scheme or Family Law - Advanced Accreditation Scheme please also sign "
                  "the declaration below)\\par ")});
    Row(At, {Empty(1020, L), Cell(10261, None, Field("EnhancementDescription", Doc->EnhancementDescription())),
             Empty(10601, R)});
    // The top border draws the line between the enhancement details and the panel declaration,
    // while the sides continue the frame.
    Row(At, {Empty(10601, L | R | T)});
    Row(At, {Text(10601, L | R, "\\b\\fs32 Panel Membership Declaration")});
    Row(Next, {Text(10601, L | R, "I declare that I am a member of:")});
    Row(Next, {Space(9240, L), Text(10601, R, "\\fs20 Please tick")});
    // "Advance Accreditation" is the form's own wording.
    Row(Next, {Text(9800, L,
                    "i)  The Resolution Specialist Accreditation Scheme, The Law Society's Family Law \\par Advance "
                    "Accreditation Scheme or"),
               Cell(10601, R, Box("PanelMemberSFLA", Doc->PanelMemberSFLA()))});
    Row(At, {Text(9800, L,
                  "ii) in relation to work done under a certificate which includes proceedings relating to\\par "
                  "children, the Law Society's Children Law Accreditation Scheme"),
             Cell(10601, R, Box("PanelMemberChildrenAct", Doc->PanelMemberChildrenAct()))});
    Row(At, {Space(10601, L | R)});
    bool First = true;
    // The two signature blocks differ in the field name and the value. The names must be distinct,
    // as they identify two separate form fields.
    for (const auto& [Name, Value] : {std::pair{"PanelMemberName1", Doc->PanelMemberName1()},
                                      std::pair{"PanelMemberName2", Doc->PanelMemberName2()}}) {
        Row(Next, {Text(1650, L, "Signed:"), Empty(7256, B), Text(8050, None, "Date:"), Empty(9800, B), Empty(10601, R)});
        Row(Next, {Space(1650, L), Text(10601, R, "\\i (Panel Member Solicitor)")});
        Row(At, {Text(1650, L, "Name:"), Cell(7256, B, Field(Name, Value)), Empty(10601, R)});
        // An empty row is written after the first block only, so it separates the two and does not
        // add height before the closing note.
        if (First)
            Row(At, {Space(10601, L | R)});
        First = false;
    }
    Row(Next, {Text(10601, L | R,
                    "\\b All Panel Members must sign the declaration. If there is not enough space, please copy the "
                    "page, sign and attach to the claim.")});
    Row({680, -100}, {Empty(10601, L | R | B)});
    Row(At, {FormNameA(5000), PageNoA(7000, 9), Empty(10601)});
    RTF()->NewPageCompact();
}

// Page 11: the total costs of escape and other public-law cases

template <int Version>
void TClaim1APages<Version>::ExportPage11(TClaim1* Doc)
{
    ExportAdditionalInformation(Doc, 18, QStringLiteral("10"));
    TClaim1Schedules* Sch = Doc->Schedules();
    const TClaimRow At{150};
    // Writes one full-width row of the frame. The height is natural unless a call passes -100 for
    // a thin spacer, and the sides are changed where the frame opens or closes.
    auto Frame = [&](const char* Rtf, uint8_t Sides = L | R, int32_t Height = 0) {
        Row({150, Height}, {Text(P7BorderCol, Sides, Rtf)});
    };
    auto Money = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box4, D(Value), paRight); };

    Frame(" ", L | R | T, -100);
    Frame("\\b\\fs32 Total Costs - Escape cases and other Public Law cases");
    Row(At, {Text(11168, L | R, "\\b\\fs26 Letters and telephone calls")});
    Frame(" ");
    // The shared routine rows come first, and the total below uses the same P7Routine columns, so
    // it stands under their amounts.
    ExportRoutineRows(Doc, 150);
    // "Total (B)" is the B in the "Profit costs (A + B)" line further down the page, so the
    // letters have to be changed together.
    Row(At, {Space(P7RoutineNoCol, L | T), Text(P7RoutineEnhCol, T, "\\b Total (B)"),
             Money(P7RoutineAmountCol, Sch->RoutineTotalStrEx()), Space(P7TextEdgeCol, Box4), Space(P7BorderCol, R)});
    Frame(" ");
    Frame(" ", L | R | T, -100);
    Frame("\\b\\fs32 Your Claim and VAT");
    Frame(" ", L | R, -100);
    Row(At, {Space(P7TableIndent, L), Space(P7ClaimDescCol), Text(P7ClaimNetCol, Box4, "\\fs24 NET", paCentre),
             Text(P7ClaimVatCol, Box4, "VAT", paCentre), Text(P7TextEdgeCol, Box4, "For Office Use Only", paCentre),
             Space(P7BorderCol, R)});
    // Label, net and VAT for the summary, in printed order. The sub total stands before
    // solicitor's FAS and counsel's fees, and the grand total after them. All figures are finished
    // strings from the claim, so moving a row changes the print but no sum.
    const struct
    {
        const char* Label;
        QString Net, Vat;
    } Totals[] = {
        {"Profit costs (A + B)", Doc->NetProfitStrFFX(), Doc->ProfitVatStrFFX()},
        {"Expert Costs (C)", Doc->ExpertBasicStrFFX(), Doc->ExpertVatStrFFX()},
        {"Other disbursements (D)", Doc->NetDisbsStrFFX(), Doc->DisbsVatStrFFX()},
        {"Cost of detailed\\par assessment", Doc->NetCostsStrFFX(), Doc->CostsVatStrFFX()},
        {"Sub total", Doc->NetTotalStrFFX(), Doc->TotalVatStrFFX()},
        {"Solicitor FAS", Doc->FasBasicStrFFX(), Doc->FasVatStrFFX()},
        {"Counsel's fees", Doc->NetCOunselStrFFX(), Doc->COunselVatStrFFX()},
        {"Grand total", Doc->ClaimTotalNetStrFFX(), Doc->ClaimTotalVatStrFFX()},
    };
    // The office column gets a boxed space in each row, which gives the assessor a cell to write
    // in beside the claimed amounts.
    for (const auto& Tl : Totals)
        Row(At, {Space(P7TableIndent, L), Text(P7ClaimDescCol, Box4, Tl.Label), Money(P7ClaimNetCol, Tl.Net),
                 Money(P7ClaimVatCol, Tl.Vat), Cell(P7TextEdgeCol, Box4, F(" "), paCentre), Space(P7BorderCol, R)});
    Frame(" ", L | R, -100);
    // Closes the frame. The thin row after it has no borders and holds the footer clear of the
    // line.
    Frame(" ", L | R | B, -100);
    Frame(" ", None, -100);
    Row(At, {FormNameA(5000), PageNoA(7000, 11), Empty(10601)});
    RTF()->NewPageCompact();
}

// Page 12: costs awarded

template <int Version>
void TClaim1APages<Version>::ExportPage12(TClaim1* Doc)
{
    const TClaimRow At{100};
    auto Line = [&](const char* Rtf) { Row(At, {Text(11190, L | R, Rtf)}); };
    auto Spacer12 = [&](bool Space = false) {
        // The bool parameter is called Space and hides the cell helper, so the helper is reached
        // by its full name here.
        Row({100, -100}, {Space ? kr::claimcell::Space(11190, L | R) : Empty(11190, L | R)});
    };
    // An answer is a form field over a bottom border, the line to write on. It is set at the top
    // of its row unless the call asks for vaBottom, as the dated answers do.
    auto Answer = [](int32_t Edge, const char* Name, const QString& Value, TVerticalAlignment V = vaTop) {
        return Valign(Cell(Edge, B, Field(Name, Value)), V);
    };
    // Takes both states from the caller, since the claim has a getter for each box; neither is
    // worked out from the other.
    auto YesNo = [&](const char* Yes, bool IsYes, const char* No, bool IsNo) {
        Row(At, {Empty(2607, L), Cell(3061, None, Box(Yes, IsYes)), Text(4705, None, "Yes"),
                 Cell(5102, None, Box(No, IsNo)), Text(11190, R, "No")});
    };
    // Pound is passed in because some labels take two lines. For those it begins with \par, which
    // moves the pound sign down to the second line of the label.
    auto Awarded = [&](const char* Label, const char* Pound, const char* Name, const QString& Value) {
        Row(At, {Text(3568, L, Label), Text(3968, None, Pound, paRight), Answer(5386, Name, Value), Empty(11190, R)});
    };
    auto Amount = [&](const char* Label, const char* Name, const QString& Value) {
        Row(At, {Valign(Text(3568, L, Label), vaBottom), Text(3968, None, "\\'a3 "), Answer(5386, Name, Value),
                 Space(5946), Space(11190, R)});
    };
    auto Dated = [&](const char* Label, const char* Name, const QString& Value) {
        Row(At, {Text(4900, L, Label), Answer(7000, Name, Value, vaBottom), Empty(11190, R)});
    };

    Row(At, {Text(11190, None, "\\b\\fs32 Section 6 - Costs Awarded")});
    Row({100, -100}, {kr::claimcell::Space(11190, L | R | T)});
    Line("\\b\\fs32 Details of costs awarded\\fs28 \\par \\b0\\fs22 You should attach copies of any orders made");
    Line(" ");
    Awarded("Pre-certificate costs awarded:", "\\'a3 ", "PreCertCosts", Doc->PreCertCosts());
    Awarded("During certificate costs awarded:\\par (LAA prescribed rates)", " \\par \\'a3 ", "DuringCertCostsLSC",
            Doc->DuringCertCostsLSC());
    Awarded("During certificate costs awarded:\\par (Market Rates)", " \\par \\'a3 ", "DuringCertCostsMarket",
            Doc->DuringCertCostsMarket());
    // The label itself also starts with \par, which keeps it level with its pound sign on the
    // second line.
    Awarded(" \\par Total Costs awarded", " \\par \\'a3 ", "TotalCostsAwarded", Doc->TotalCostsAwarded());
    Spacer12(true);
    Line("Are legal advice and assistance, and/or Legal Help costs included in the pre-certificate costs awarded?");
    Spacer12(true);
    YesNo("LegalHelpCostsIncYes", Doc->LegalHelpCostsIncYes(), "LegalHelpCostsIncNo", Doc->LegalHelpCostsIncNo());
    Spacer12();
    Amount("If yes, tell us the amount:", "LegalHelpCostsIncAmount", Doc->LegalHelpCostsIncAmount());
    Spacer12();
    Amount("Interest on all costs:", "Interest", Doc->Interest());
    Spacer12();
    Dated("Date interest commenced or commences:", "InterestDate", Doc->InterestDate());
    Spacer12();
    Line("Please provide a breakdown where interest has been calculated:");
    Row(At, {Cell(11190, L | R, Field("InterestBreakdown", Doc->InterestBreakdownEx()))});
    // Written out by hand because its label is narrower than the one in Amount and its answer is
    // set at the bottom: the edges are 2900, 3300 and 5000.
    Row(At, {Text(2900, L, "Amount recovered to date:"), Text(3300, None, "\\'a3 "),
             Answer(5000, "AmountRecovered", Doc->AmountRecovered(), vaBottom), Empty(11190, R)});
    Spacer12();
    Spacer12();
    Dated("Date order was served:", "OrderServiceDate", Doc->OrderServiceDate());
    Spacer12();
    Row(At, {Text(3004, L, "Address of service:"), Answer(10274, "AddressOfService", Doc->AddressOfService()),
             Empty(11190, R)});
    Spacer12(true);
    Line("Does the court order say leave of the court is required before enforcement can take place?");
    Spacer12(true);
    YesNo("LeaveRequiredYes", Doc->LeaveRequiredYes(), "LeaveRequiredNo", Doc->LeaveRequiredNo());
    Spacer12();
    Line("Has a determination of the debtor's means been undertaken by the court? \\fs20  \\par \\fs22 If a "
         "determination has been made a copy of the order must be attached.");
    Spacer12();
    YesNo("MeansDeterminationYes", Doc->MeansDeterminationYes(), "MeansDeterminationNo", Doc->MeansDeterminationNo());
    Spacer12();
    Row(At, {Text(3400, L, "If yes, please give the amount:"), Text(3800, None, "\\'a3 "),
             Answer(5500, "MeansDeterminationAmount", Doc->MeansDeterminationAmount()), Empty(11190, R)});
    Spacer12();
    Line("\\fs20 Has any offer been made by the debtor?");
    Spacer12();
    // "OffermadeNo" is the form's own spelling of the field's name.
    YesNo("OfferMadeYes", Doc->OfferMAdeYes(), "OffermadeNo", Doc->OfferMadeNo());
    Line("If so, please give details:");
    Row(At, {Cell(11190, L | R, Field("OfferMadeDetails", Doc->OfferMadeDetailsEx()))});
    // Closes the frame and is kept with the footer, whose top border lies directly under it.
    Row({100, 0, pkNext}, {Empty(11190, L | R | B)});
    Row(At, {Cell(5000, T, SizedA(26, "CIV CLAIM1A")), Cell(11190, T, F("\\fs24 Page 12"))});
    RTF()->NewPageCompact();
}

// Page 13: the debtor, and the form's edition

template <int Version>
void TClaim1APages<Version>::ExportPage13(TClaim1* Doc)
{
    // The debtor's details are a shared section. No page break follows the footer, so a claim
    // without an addendum ends on this page.
    ExportDebtorDetails(Doc);
    Row({280}, {Empty(800), FormNameA(2777), PageNoA(3968, 13), Text(5499, None, Version == 8 ? "Version 8" : "Version 9"),
                Text(8107, None, Version == 8 ? "April 2015" : "November 2015"),
                Cell(10940, None, SizedA(18, kr::claimwording::CopyrightNotice.Rtf))});
}

// The member functions are defined in this source file, so the two versions have to be
// instantiated here; the header declares both as extern. Another version would need a line in each
// place, and a look at the tests for 8, which treat any other number as version 9.
template class TClaim1APages<8>;
template class TClaim1APages<9>;

// The version classes

const TkrClassInfo& TClaim1Av8::StaticClass()
{
    // The parent given is TClaim1Template, because the page template between them declares no
    // class information of its own. The static object is built at the first call, so it can be
    // used during start-up whatever the order in which source files are initialised.
    static const TkrClassInfo Info{"TClaim1Av8", &TClaim1Template::StaticClass(), nullptr};
    return Info;
}
// The virtual counterpart of StaticClass: it gives the real class of an object held through a base
// pointer.
const TkrClassInfo& TClaim1Av8::ClassType() const { return StaticClass(); }

const TkrClassInfo& TClaim1Av9::StaticClass()
{
    // Has its own name but the same parent as version 8, so the two versions are siblings and
    // neither counts as a kind of the other.
    static const TkrClassInfo Info{"TClaim1Av9", &TClaim1Template::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TClaim1Av9::ClassType() const { return StaticClass(); }
