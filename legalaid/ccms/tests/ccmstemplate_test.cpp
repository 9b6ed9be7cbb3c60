// The CCMS claim upload file as written: byte for byte against a golden
// file, valid against the shipped schema (and hand-broken copies not), and
// the presence and order of the claim's and the lines' attributes read back
// by a reader that knows nothing of the writer, over a table of claims.

#include "legalaid/ccms/tests/ccmsfilecase.h"

#include "core/framework/appnames.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <functional>

namespace {

using kr::test::Money;
using kr::test::TReadFile;
using kr::test::TReadLine;

// The claim attributes in the only order they may come.
const QStringList ClaimAttrOrder = {
    "GB_BILL_BEFORE_HIGH_COST_CASE", "BILL_SENT_FOR_APPROVAL", "GB_DATE_CLIENT_APPROVAL", "CLIENT_RESPONSE",
    "GB_CLAIM_ASSESSED_BY_COURT", "COURT_ASSESSED_BILL", "GB_DATE_COURT_ASSESS_TOOKPLACE",
    "GB_COURT_ASSESS_VOLUNTARY", "GB_PREV_BILL_REF_SOL_APPEALS", "GB_CPGFS_REGION_BY_PROVIDER",
    "GB_CLIENT_PARTY_TYPE", "GB_SOL_FIRM_FIRST_ACTING_SOL", "GB_HEARING_ATTENDED", "GB_SCA_OTHER_FAMILY",
    "GB_SCA_GUID_SPECIFIC_LINKING", "GB_OUTCOME_BILL_GUIDANCE", "GB_PROVIDER_LOCATION_BY_PROV",
    "GB_CHANGE_OF_SOLICITOR_ON_CASE", "GB_NO_CLIENTS_REPRES_AT_START", "GB_NO_CLIENTS_REP_CHANGE_SOL",
    "GB_PANEL_MEMBERSHIP_UPLIFT", "GB_BILL_COVERS_WORK_L_H_COURTS", "GB_MANUAL_COURT_TYPE", "GB_WOULD_BILL_CPGFS",
    "GB_WOULD_BILL_CARE", "GB_WOULD_BILL_IMMIGRATION", "GB_WOULD_BILL_NON_FAMILY", "GB_WOULD_BILL_PFLRS",
    "GB_WOULD_BILL_PRESCRIBED", "GB_WOULD_BILL_CODIFIED", "GB_WOULD_BILL_COUNSEL_OWN", "GB_AW_PRIVATE_LAW_CHILDREN",
    "GB_AW_FINANCE", "GB_AW_DOMESTIC_ABUSE", "GB_WOULD_BILL_FAS", "GB_CLAIM_FAS_WORK_PUBLC", "GB_CLAIM_FAS_WORK_OPLC",
    "GB_CLAIM_FAS_WORK_PRIVLC", "GB_CLAIM_FAS_WORK_PLF", "GB_CLAIM_FAS_WORK_DA", "GB_WOULD_BILL_DISBURSE"};

// What a line of each scheme may carry, in order; the first names every
// line carries.
const QMap<QString, QStringList> LineAttrsByScheme = {
    {"PFLRS", {"DATE", "FEE_EARNER", "ACTIVITY", "PROV_ESCAPE", "ACTUAL_PROFIT_COST", "VAT", "CATEGORY_OF_WORK"}},
    {"CPGFS", {"DATE", "FEE_EARNER", "ACTIVITY", "PROV_ESCAPE", "ACTUAL_PROFIT_COST", "VAT"}},
    {"PRES", {"DATE", "FEE_EARNER", "COURT_TYPE_LINE_INPUT", "ACTIVITY", "ITEM", "TIME", "UPLIFT", "VAT"}},
    {"FTT", {"DATE", "FEE_EARNER", "ACTIVITY", "ITEM", "TIME", "UPLIFT", "VAT"}},
    {"FAS_H", {"DATE", "FEE_EARNER", "COURT_TYPE", "ACTIVITY", "VAT", "CATEGORY_OF_WORK", "ALLEGATIONS_SIGNIF_HARM",
               "CLIENT_DIFFIC_INSTRUCT", "EXPERTS_CROSS_EXAM"}},
    {"FAS_NH", {"DATE", "FEE_EARNER", "COURT_TYPE", "ACTIVITY", "VAT", "CATEGORY_OF_WORK"}},
    {"VHCC", {"DATE", "FEE_EARNER", "ACTIVITY", "ITEM", "TIME", "HR_RATE", "NET_VALUE", "VAT"}},
    {"DISB", {"DATE", "FEE_EARNER", "ACTIVITY", "NET_VALUE", "VAT", "CATEGORY_OF_WORK", "NET_COURT_COSTS",
              "COURT_WORK_H_RATE", "NET_PREP_COST", "PREP_HOURLY_RATE", "NET_TRAVEL_COSTS"}},
};

// Whether Names is Order with some left out, nothing repeated.
bool InOrder(const QStringList& Names, const QStringList& Order)
{
    // The cursor stands just after the last match, so a repeated or misplaced name is searched for
    // too late and gives -1. With Order A, B, C the names A, C move it to 1 and then 3 and pass;
    // C, A fails, as A is sought from 3 on. An empty list passes.
    qsizetype At = 0;
    for (const QString& Name : Names) {
        const qsizetype i = Order.indexOf(Name, At);
        if (i < 0)
            return false;
        At = i + 1;
    }
    return true;
}

// The rules a reader can check on any written file.
void ExpectLayout(const TReadFile& F)
{
    // The elements of the batch and of the header are compared as whole lists, so one missing,
    // added or moved fails. The claim attributes further down are optional and get the looser
    // InOrder().
    EXPECT_EQ(F.Namespace, kr::ccms::ClaimNamespace());
    EXPECT_EQ(F.Batch, (QStringList{"BATCH_NAME", "REJECTION_METHOD", "CMS_APPLICATION_VERSION", "CLAIM_LIST"}));
    EXPECT_EQ(F.Claims, 1);
    EXPECT_EQ(F.Header, (QStringList{"LAA_ACCOUNT_NUMBER", "PROV_CLAIM_REF", "CASE_REF", "CLAIM_TYPE",
                                     "CLAIM_CONTACT", "POA_RECOUPMENT", "CLAIM_ATTRIBUTES", "CLAIM_LINES"}));
    EXPECT_EQ(F.Values.value("REJECTION_METHOD"), u"BATCH"_qs);
    // That the element is there at all is shown by the header list above; this adds that nothing
    // stands in it.
    EXPECT_TRUE(F.Values.value("POA_RECOUPMENT").isEmpty());
    EXPECT_TRUE(InOrder(F.ClaimAttrNames(), ClaimAttrOrder)) << F.ClaimAttrNames().join(',').toStdString();
    // InOrder() accepts omissions, so the attributes every claim must carry, a high-cost one
    // included, have to be asked for by name.
    for (const char* Always : {"GB_BILL_BEFORE_HIGH_COST_CASE", "GB_CLAIM_ASSESSED_BY_COURT", "GB_WOULD_BILL_DISBURSE"})
        EXPECT_TRUE(F.ClaimAttrNames().contains(QLatin1String(Always))) << Always;
    // Exactly one of the two assessment answers.
    EXPECT_NE(F.ClaimAttrNames().contains("COURT_ASSESSED_BILL"),
              F.ClaimAttrNames().contains("GB_COURT_ASSESS_VOLUNTARY"));
    // These two may be left out, as the high-cost case further down leaves out
    // GB_WOULD_BILL_CODIFIED; where they are written, the answer must be "false".
    for (const char* Never : {"GB_WOULD_BILL_CODIFIED", "GB_WOULD_BILL_COUNSEL_OWN"})
        if (F.ClaimAttrNames().contains(QLatin1String(Never)))
            EXPECT_EQ(F.ClaimAttr(QLatin1String(Never)), u"false"_qs);
    for (const TReadLine& L : F.Lines) {
        // The four schemes named here share the row of PRES in the table; any other scheme is
        // looked up under its own name.
        const QString Group = QStringList{"CARE", "NFAM", "IMM", "MH"}.contains(L.Scheme) ? u"PRES"_qs : L.Scheme;
        // A scheme without a row would give an empty order and a misleading failure below. ASSERT
        // returns from this helper alone: the calling test goes on, but the remaining lines of the
        // file are not looked at.
        ASSERT_TRUE(LineAttrsByScheme.contains(Group)) << L.Scheme.toStdString();
        // The map is const, so its operator[] returns a copy; binding that to a const reference
        // keeps it alive to the end of the loop body.
        const QStringList& Order = LineAttrsByScheme[Group];
        EXPECT_TRUE(InOrder(L.Names(), Order)) << L.Ref.toStdString() << ": " << L.Names().join(',').toStdString();
        // These four stand in every row of the table, but InOrder() would not miss them if they
        // were left out.
        for (const char* Every : {"DATE", "FEE_EARNER", "ACTIVITY", "VAT"})
            EXPECT_TRUE(L.Names().contains(QLatin1String(Every))) << L.Ref.toStdString() << " " << Every;
        // The rows of PRES, FTT and VHCC list both names, so InOrder() would accept the two
        // together. A line counts items or takes time; a fixed fee has neither, which is allowed.
        EXPECT_FALSE(L.Names().contains("ITEM") && L.Names().contains("TIME")) << L.Ref.toStdString();
    }
}

// A test first calls FixtureClaim(), then changes the claim if it needs to, then Build(), and only
// then reads Bytes() or Rtf(). A change made after Build() needs another Build() before the bytes
// are read again, as the threads test does.
struct CCMSFile : kr::test::CCMSFileCase
{
    // The path leads into the source tree, not the build folder, so a rewritten golden file lands
    // where it is kept.
    QString GoldenPath() const { return kr::test::SourceDir() + u"/legalaid/ccms/tests/data/ccmsclaim.xml"_qs; }
    // The program's version stands in the golden file as "@VERSION@".
    QByteArray Golden() const
    {
        // ASSERT cannot be used in a function that returns a value. If the file does not open, the
        // read gives no bytes, and the comparison in the test fails as well.
        QFile F(GoldenPath());
        EXPECT_TRUE(F.open(QIODevice::ReadOnly)) << GoldenPath().toStdString();
        return F.readAll().replace("@VERSION@", kr::AppFullVersionStr().toUtf8());
    }
    // Three judges that do not share their work: the schema check of Valid(), xmllint, whose
    // expected verdict is the second argument, and the layout rules on the file as read back.
    void ExpectValid(const QByteArray& Bytes)
    {
        QString Reason;
        EXPECT_TRUE(Valid(Bytes, &Reason)) << Reason.toStdString();
        EXPECT_TRUE(XmllintAgrees(Bytes, true));
        ExpectLayout(kr::test::ReadCCMSFile(Bytes));
    }
};

TEST_F(CCMSFile, TheFixtureClaimIsWrittenAsTheGoldenFile)
{
    FixtureClaim();
    Build();
    const QByteArray Written = Bytes();
    // With this variable set, the golden file is rewritten before it is compared, so such a run
    // shows no more than that the version placeholder goes out and comes back. The difference is
    // then to be read in the changed golden file. F closes at the end of the block, before
    // Golden() opens the same path.
    if (qEnvironmentVariableIsSet("KARVELL_WRITE_GOLDEN")) {
        QFile F(GoldenPath());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // replace() works in place, so it is given a copy; Written itself is still needed
        // unaltered for the comparisons below.
        F.write(QByteArray(Written).replace(kr::AppFullVersionStr().toUtf8(), "@VERSION@"));
    }
    EXPECT_EQ(Written, Golden());
    // The text is what the document it reads as is saved as.
    EXPECT_EQ(T->XML().SaveToBytes(TXmlDocument::Encoding::Utf8, true), Written);
    EXPECT_TRUE(Written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CLAIM_BATCH xmlns=\""));
    ExpectValid(Written);
    const TReadFile F = kr::test::ReadCCMSFile(Written);
    // ExpectLayout() compares the namespace with what ClaimNamespace() returns, so both sides
    // would follow a change there. The literal ending here would not.
    EXPECT_TRUE(F.Namespace.endsWith(u"/CCMS/ClaimManagement/Claim/1.0/XXCCMSClaimUploadABO"));
    EXPECT_EQ(F.Values.value("BATCH_NAME"), u"Harbour v Quay"_qs);
    QStringList Schemes;
    for (const TReadLine& L : F.Lines)
        Schemes << L.Scheme;
    // LineAttributesByScheme picks its lines by their place in this list: 0 is the CPGFS line, 2
    // the PRES line, 3 the FAS_H line, 4 and 5 the two disbursements. A line added to the fixture
    // moves those numbers.
    EXPECT_EQ(Schemes, (QStringList{"CPGFS", "PFLRS", "PRES", "FAS_H", "DISB", "DISB"}));
}

TEST_F(CCMSFile, HandBrokenCopiesFailTheSchema)
{
    FixtureClaim();
    Build();
    const QByteArray Good = Bytes();
    // The starting point must be valid, or a refusal below would prove nothing about the break it
    // is meant to come from.
    ASSERT_TRUE(Valid(Good));
    // Cuts out the first stretch from From to the next To, both markers included. With
    // "</CLAIM>\n" as the end the line break comes along, so a doubled claim keeps the file's
    // layout.
    const auto Between = [](const QByteArray& B, const char* From, const char* To) {
        const qsizetype a = B.indexOf(From);
        const qsizetype b = B.indexOf(To, a) + qsizetype(std::strlen(To));
        return B.mid(a, b - a);
    };
    // Each break makes one kind of fault, and several lean on what the fixture holds. UPLIFT
    // renamed to TIME is a duplicate because the hourly line already carries TIME; were that line
    // to go by items, the same edit would make a different fault.
    struct TBreak
    {
        const char* Name;
        // The bytes are taken by value, so each edit works on its own copy and Good serves all the
        // cases.
        std::function<QByteArray(QByteArray)> Break;
    } Breaks[] = {
        {"two claims",
         [&](QByteArray B) {
             const QByteArray Claim = Between(B, "<CLAIM>", "</CLAIM>\n");
             return B.replace(Claim, Claim + Claim);
         }},
        {"a swapped pair of header elements",
         [&](QByteArray B) {
             const QByteArray Ref = Between(B, "<PROV_CLAIM_REF>", "</PROV_CLAIM_REF>");
             // The fixture claim has no case reference, so the element is written in its empty
             // form. With a reference in the fixture this text would not be found.
             const QByteArray Case = "<CASE_REF/>";
             // The swap needs a third text. If Ref were replaced by Case directly, two equal empty
             // elements would stand there, and the next replace would turn both into Ref.
             B.replace(Ref, "@REF@");
             B.replace(Case, Ref);
             return B.replace("@REF@", Case);
         }},
        {"text in POA_RECOUPMENT", [](QByteArray B) { return B.replace("<POA_RECOUPMENT/>", "<POA_RECOUPMENT>1</POA_RECOUPMENT>"); }},
        {"an unknown line attribute", [](QByteArray B) { return B.replace("<ATTR_NAME>UPLIFT<", "<ATTR_NAME>LIFT<"); }},
        {"a line attribute twice", [](QByteArray B) { return B.replace("<ATTR_NAME>UPLIFT<", "<ATTR_NAME>TIME<"); }},
        {"an unknown claim attribute",
         [](QByteArray B) { return B.replace("<ATTR_NAME>GB_AW_FINANCE<", "<ATTR_NAME>GB_AW_FINANCES<"); }},
        {"an unknown fee scheme", [](QByteArray B) { return B.replace("<FEE_SCHEME>PRES<", "<FEE_SCHEME>PRESC<"); }},
        {"a value of 2001 characters",
         [](QByteArray B) {
             // One character over the limit; exactly 2000 is accepted after the loop. The "<" at
             // the end of the searched text makes it match a whole value "Other", not one that
             // begins so.
             return B.replace("<ATTR_VALUE>Other<", "<ATTR_VALUE>" + QByteArray(2001, 'x') + "<");
         }},
        {"another rejection method",
         [](QByteArray B) { return B.replace("<REJECTION_METHOD>BATCH<", "<REJECTION_METHOD>CLAIM<"); }},
        {"another claim type",
         [](QByteArray B) { return B.replace("<CLAIM_TYPE>Solicitor Final<", "<CLAIM_TYPE>Final<"); }},
        {"a claim reference of 31 characters",
         [](QByteArray B) { return B.replace("<PROV_CLAIM_REF>HQ/2019/1<", "<PROV_CLAIM_REF>" + QByteArray(31, 'r') + "<"); }},
    };
    for (const TBreak& K : Breaks) {
        const QByteArray Broken = K.Break(Good);
        // A replace that finds nothing returns the bytes unchanged. Stopping here tells a break
        // that no longer fits the fixture's text from a schema that is too lenient.
        ASSERT_NE(Broken, Good) << K.Name;
        EXPECT_FALSE(Valid(Broken)) << K.Name;
        // The second argument is the verdict expected of xmllint, here a refusal.
        EXPECT_TRUE(XmllintAgrees(Broken, false)) << K.Name;
    }
    // A value of exactly 2000 characters, and a red value, are still valid.
    EXPECT_TRUE(Valid(QByteArray(Good).replace("<ATTR_VALUE>Other<", "<ATTR_VALUE>" + QByteArray(2000, 'x') + "<")));
    // To the schema the value of an attribute is text with a length limit. Whether an activity is
    // permitted is decided by the value checks, which mark it without making the file invalid.
    EXPECT_TRUE(Valid(QByteArray(Good).replace("<ATTR_VALUE>Other<", "<ATTR_VALUE>no such activity<")));
}

// A claim of many lines is checked in pieces side by side: a good file is
// shown valid so, and no piece check ever passes a broken copy, whichever
// line (the first, a middle one, the last) or part of the header holds the
// fault; the save then leaves the verdict to the whole file's check.
TEST_F(CCMSFile, ManyLinesAreCheckedInPiecesWithTheWholeFilesVerdict)
{
    FixtureClaim();
    Build();
    const QByteArray Good = Bytes();
    // The markers include indentation and line break, so the cut falls between whole lines and the
    // repeated text joins without a seam.
    const QByteArray Open = "      <CLAIM_LINES>\n", Close = "      </CLAIM_LINES>\n";
    // From lies just after the opening tag and To at the start of the closing one, so the slice
    // holds the claim lines and nothing else.
    const qsizetype From = Good.indexOf(Open) + Open.size(), To = Good.indexOf(Close);
    ASSERT_GT(To, From);
    // The fixture's six lines fifty times over make 300.
    const QByteArray Many = Good.left(From) + Good.mid(From, To - From).repeated(50) + Good.mid(To);
    // True means that the pieces show the file valid. False is no finding that it is broken, which
    // is why the loop below asks Valid() for that separately.
    const auto Pieces = [](const QByteArray& Bytes) {
        return XMLBytesShownValidInPieces(kr::ccms::ClaimSchemaFile(), Bytes, kr::ccms::ClaimNamespace(),
                                          "CLAIM_LINE", SchemaFolder());
    };
    ASSERT_TRUE(Valid(Many));
    // Without this, a piece check that always said no would pass every broken case below.
    EXPECT_TRUE(Pieces(Many));
    // One occurrence changed: the first, the middle or the last.
    const auto At = [](QByteArray B, int Which, const QByteArray& From, const QByteArray& To) {
        QList<qsizetype> Hits;
        // Every hit is collected first, because the middle one is known only from their number.
        // The searched text must occur at least once, since last() and at() need an element to
        // return.
        for (qsizetype i = B.indexOf(From); i >= 0; i = B.indexOf(From, i + 1))
            Hits << i;
        const qsizetype i = Which < 0 ? Hits.last() : Hits.at(Which == 0 ? 0 : Hits.size() / 2);
        // Replacing by position changes this one hit; a replace by text would change all of them,
        // and the fault would then sit in every piece.
        return B.replace(i, From.size(), To);
    };
    // The closing text has four blanks, eight characters of tag and a line break: 13. The block
    // therefore runs from the indentation of the opening tag to the end of the closing line, and
    // can be doubled whole.
    const QByteArray Claim = Many.mid(Many.indexOf("    <CLAIM>"),
                                      Many.indexOf("    </CLAIM>\n") + 13 - Many.indexOf("    <CLAIM>"));
    // ACTIVITY renamed to DATE gives a line two DATEs, as every line starts with one. The doubled
    // claim attribute, the second claim and the header faults lie outside the lines, where a check
    // of the lines alone would not see them. The long value is put in front of the one already
    // there, so it is over the limit whatever stood in it.
    struct TBreak
    {
        const char* Name;
        QByteArray Bytes;
    } Breaks[] = {
        {"two claims", QByteArray(Many).replace(Claim, Claim + Claim)},
        {"a swapped pair of header elements",
         QByteArray(Many).replace("<PROV_CLAIM_REF>HQ/2019/1</PROV_CLAIM_REF>\n      <CASE_REF/>",
                                  "<CASE_REF/>\n      <PROV_CLAIM_REF>HQ/2019/1</PROV_CLAIM_REF>")},
        {"text in POA_RECOUPMENT", QByteArray(Many).replace("<POA_RECOUPMENT/>", "<POA_RECOUPMENT>1</POA_RECOUPMENT>")},
        {"an unknown line attribute, first line", At(Many, 0, "<ATTR_NAME>DATE<", "<ATTR_NAME>DAY<")},
        {"an unknown line attribute, middle line", At(Many, 1, "<ATTR_NAME>DATE<", "<ATTR_NAME>DAY<")},
        {"an unknown line attribute, last line", At(Many, -1, "<ATTR_NAME>DATE<", "<ATTR_NAME>DAY<")},
        {"a line attribute twice, first line", At(Many, 0, "<ATTR_NAME>ACTIVITY<", "<ATTR_NAME>DATE<")},
        {"a line attribute twice, middle line", At(Many, 1, "<ATTR_NAME>ACTIVITY<", "<ATTR_NAME>DATE<")},
        {"a line attribute twice, last line", At(Many, -1, "<ATTR_NAME>ACTIVITY<", "<ATTR_NAME>DATE<")},
        {"a claim attribute twice",
         QByteArray(Many).replace("<ATTR_NAME>GB_AW_FINANCE<", "<ATTR_NAME>GB_WOULD_BILL_CARE<")},
        {"an unknown fee scheme, middle line", At(Many, 1, "<FEE_SCHEME>DISB<", "<FEE_SCHEME>DISBS<")},
        {"a value of 2001 characters, last line",
         At(Many, -1, "<ATTR_VALUE>", "<ATTR_VALUE>" + QByteArray(2001, 'x'))},
    };
    for (const TBreak& K : Breaks) {
        ASSERT_NE(K.Bytes, Many) << K.Name;
        // The whole file's check must refuse the copy too, or the refusal of the pieces would not
        // be about a real fault.
        EXPECT_FALSE(Valid(K.Bytes)) << K.Name;
        EXPECT_FALSE(Pieces(K.Bytes)) << K.Name;
    }
}

TEST_F(CCMSFile, TheClaimAttributesFollowTheClaim)
{
    FixtureClaim();
    // Present and Absent name just the attributes a case is about, and Values compares exact
    // texts. What holds for every claim, such as the order and the one assessment answer, is left
    // to ExpectValid().
    struct TCase
    {
        const char* Name;
        std::function<void(TClaim1&)> Set;
        QStringList Present;
        QStringList Absent;
        QMap<QString, QString> Values;
    } Cases[] = {
        {"the fixture: a final claim not sent to the client", [](TClaim1&) {},
         {"BILL_SENT_FOR_APPROVAL", "GB_COURT_ASSESS_VOLUNTARY", "GB_CPGFS_REGION_BY_PROVIDER", "GB_WOULD_BILL_PFLRS"},
         {"GB_DATE_CLIENT_APPROVAL", "CLIENT_RESPONSE", "COURT_ASSESSED_BILL", "GB_PREV_BILL_REF_SOL_APPEALS",
          "GB_SCA_OTHER_FAMILY"},
         {{"GB_COURT_ASSESS_VOLUNTARY", "false"}, {"GB_WOULD_BILL_CPGFS", "true"}, {"GB_AW_PRIVATE_LAW_CHILDREN", "true"}}},
        {"sent to the client",
         [](TClaim1& C) {
             C.SetBillSentToClient(true);
             // Dates are typed day first: 3/1/2020 is 3 January and is written as 20200103.
             C.DateClientApproval()->SetDateStr(u"3/1/2020"_qs);
             C.SetClientResponse(TCCMSClientResponse(1));
         },
         {"BILL_SENT_FOR_APPROVAL", "GB_DATE_CLIENT_APPROVAL", "CLIENT_RESPONSE"},
         {},
         {{"BILL_SENT_FOR_APPROVAL", "true"}, {"GB_DATE_CLIENT_APPROVAL", "20200103"},
          {"CLIENT_RESPONSE", "Approved Bill in Full"}}},
        {"an appeal",
         [](TClaim1& C) {
             C.SetCCMSBilLType(cbtAppeal);
             // The bill is marked as sent here as well, so the three absent names show that an
             // appeal keeps the client's approval out even then.
             C.SetBillSentToClient(true);
             // The appeal reference is text and not a date: it is written as typed after the fixed
             // words, not turned into 20191201.
             C.SetBillRefAppeal(u"1/12/2019"_qs);
         },
         {"GB_PREV_BILL_REF_SOL_APPEALS"},
         {"BILL_SENT_FOR_APPROVAL", "GB_DATE_CLIENT_APPROVAL", "CLIENT_RESPONSE"},
         {{"GB_PREV_BILL_REF_SOL_APPEALS", "Appealing bill assessment dated 1/12/2019"}}},
        {"assessed by the court",
         [](TClaim1& C) {
             // The court's own assessment swaps the answers: COURT_ASSESSED_BILL comes in with its
             // date and GB_COURT_ASSESS_VOLUNTARY goes. For cctLSCCourtBill below it is the other
             // way round, with the voluntary answer "true".
             C.SetClaimType(cctCourt);
             C.DateOfCourtAssessment()->SetDateStr(u"2/1/2020"_qs);
         },
         {"COURT_ASSESSED_BILL", "GB_DATE_COURT_ASSESS_TOOKPLACE"},
         {"GB_COURT_ASSESS_VOLUNTARY"},
         {{"GB_CLAIM_ASSESSED_BY_COURT", "true"}, {"COURT_ASSESSED_BILL", "true"},
          {"GB_DATE_COURT_ASSESS_TOOKPLACE", "20200102"}}},
        {"a court bill assessed by the authority", [](TClaim1& C) { C.SetClaimType(cctLSCCourtBill); },
         {"GB_COURT_ASSESS_VOLUNTARY"},
         {"COURT_ASSESSED_BILL"},
         {{"GB_COURT_ASSESS_VOLUNTARY", "true"}}},
        {"a high-cost case", [](TClaim1& C) { C.SetClaimType(cctHCC); }, {},
         {"GB_WOULD_BILL_CPGFS", "GB_WOULD_BILL_CARE", "GB_WOULD_BILL_PFLRS", "GB_WOULD_BILL_CODIFIED",
          "GB_AW_PRIVATE_LAW_CHILDREN", "GB_WOULD_BILL_FAS", "GB_CLAIM_FAS_WORK_PRIVLC"},
         {}},
        {"the exported claim's own care settings",
         [](TClaim1& C) { C.Care2010Settings()->SetSolicitorFirstActing(false); }, {}, {},
         {{"GB_SOL_FIRM_FIRST_ACTING_SOL", "false"}}},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        // The claim is changed before Feed(), ValidateAspectSettings() and Build(), so that the
        // file is written from the changed claim. One claim serves all the cases in turn.
        K.Set(Claim());
        Feed();
        CCMS().ValidateAspectSettings();
        Build();
        const QByteArray Written = Bytes();
        ExpectValid(Written);
        const TReadFile F = kr::test::ReadCCMSFile(Written);
        for (const QString& Name : K.Present)
            EXPECT_TRUE(F.ClaimAttrNames().contains(Name)) << Name.toStdString();
        for (const QString& Name : K.Absent)
            EXPECT_FALSE(F.ClaimAttrNames().contains(Name)) << Name.toStdString();
        for (auto It = K.Values.begin(); It != K.Values.end(); ++It)
            EXPECT_EQ(F.ClaimAttr(It.key()), It.value()) << It.key().toStdString();
        // Put the fixture back for the next case.
        Claim().SetClaimType(cctLSC);
        // The approval date, the client's response, the appeal reference and the court's date are
        // not put back here, so a new case must not count on finding them blank. A case that
        // changes any other field has to add its reset to these lines.
        Claim().SetCCMSBilLType(cbtFinal);
        Claim().SetBillSentToClient(false);
        Claim().Care2010Settings()->SetSolicitorFirstActing(true);
    }
}

TEST_F(CCMSFile, LineAttributesByScheme)
{
    FixtureClaim();
    Build();
    const TReadFile F = kr::test::ReadCCMSFile(Bytes());
    // The cases below reach lines by number up to 5, so a shorter file must stop the test here and
    // not be read past its end.
    ASSERT_EQ(F.Lines.size(), 6);
    // Values also shows how figures hang together: the expert's preparation of 275.00 and travel
    // of 25.00 make up the net value of 300.00, and the hourly line's 0130 is an hour and a half.
    struct TCase
    {
        int Line;
        QStringList Names;
        QMap<QString, QString> Values;
    } Cases[] = {
        {0, {"DATE", "FEE_EARNER", "ACTIVITY", "PROV_ESCAPE", "ACTUAL_PROFIT_COST", "VAT"},
         {{"ACTIVITY", "Solicitors Fixed Fee"}, {"PROV_ESCAPE", "false"}, {"ACTUAL_PROFIT_COST", "120.00"}}},
        // An hourly line: its time as hours and minutes without a separator.
        {2, {"DATE", "FEE_EARNER", "COURT_TYPE_LINE_INPUT", "ACTIVITY", "TIME", "UPLIFT", "VAT"},
         {{"DATE", "20190314"}, {"TIME", "0130"}, {"UPLIFT", "0.00"}, {"VAT", "20"}}},
        {3, {"DATE", "FEE_EARNER", "COURT_TYPE", "ACTIVITY", "VAT", "CATEGORY_OF_WORK", "ALLEGATIONS_SIGNIF_HARM",
             "CLIENT_DIFFIC_INSTRUCT", "EXPERTS_CROSS_EXAM"},
         {{"FEE_EARNER", "AB"}, {"EXPERTS_CROSS_EXAM", "false"}}},
        {4, {"DATE", "FEE_EARNER", "ACTIVITY", "NET_VALUE", "VAT", "CATEGORY_OF_WORK"}, {{"NET_VALUE", "40.00"}}},
        // An expert with a preparation and a travel cost: no court costs.
        {5, {"DATE", "FEE_EARNER", "ACTIVITY", "NET_VALUE", "VAT", "CATEGORY_OF_WORK", "NET_PREP_COST",
             "PREP_HOURLY_RATE", "NET_TRAVEL_COSTS"},
         {{"NET_VALUE", "300.00"}, {"NET_PREP_COST", "275.00"}, {"PREP_HOURLY_RATE", "100.00"},
          {"NET_TRAVEL_COSTS", "25.00"}}},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Line);
        const TReadLine& L = F.Lines[K.Line];
        // Compared as a whole list, so an attribute left out fails here, whereas the InOrder()
        // check of ExpectLayout() would let it pass.
        EXPECT_EQ(L.Names(), K.Names);
        for (auto It = K.Values.begin(); It != K.Values.end(); ++It)
            EXPECT_EQ(L.Value(It.key()), It.value()) << It.key().toStdString();
    }
}

// The line's figures are the claim's: every written amount is one of the
// schedules' own, and the net values add up to the claim's disbursements.
TEST_F(CCMSFile, TheFiguresAreTheClaimsTotals)
{
    FixtureClaim();
    Build();
    const TReadFile F = kr::test::ReadCCMSFile(Bytes());
    Currency Disbs;
    // VHCC lines may carry a NET_VALUE as well, so the scheme decides what counts as a
    // disbursement, not the attribute. In the fixture the sum is 40.00 and 300.00, that is 340.00.
    for (const TReadLine& L : F.Lines)
        if (L.Scheme == u"DISB")
            Disbs += Money(L.Value("NET_VALUE").toLatin1().constData());
    Currency Claimed;
    // The file holds the lines of all parts in one list, so the claim's side has to be added up
    // over the parts before the two can be compared.
    for (int i = 0; i < CCMS().PartCount(); ++i)
        Claimed += CCMS().CCMSPart(i)->NetTotalDisbs();
    EXPECT_EQ(Disbs, Claimed);
    // The schedule's amount is brought to the written form, two decimal places, and compared as
    // text: 120.00 for the fixture.
    EXPECT_EQ(F.Lines[0].Value("ACTUAL_PROFIT_COST"),
              kr::test::CCMSCase::Line(CCMS().CCMSPart(0)->FixedFees(), 0)->ActualprofitCost().ToFixedText(2));
}

// A long claim's lines are checked on several threads, slice by slice: the
// file and the visual equivalent are those of one thread checking them all,
// whatever lines share their date or differ from the line before.
TEST_F(CCMSFile, LinesCheckedOnSeveralThreadsWriteWhatOneThreadWrites)
{
    FixtureClaim();
    // The lines are added to the second part. With fewer than two parts the pointer stays null and
    // the ASSERT below stops the test, so ItemAt() is not asked for an item that is not there.
    TPart* Children = Cur.Bill()->Parts()->Count() > 1 ? static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(1)) : nullptr;
    ASSERT_NE(Children, nullptr);
    // Neighbours with the same date, a date that comes back after another, and 31 February, which
    // does not exist: cases in which a line's result could depend on the line before it, also
    // across the edge of a slice.
    const char* Dates[] = {"14/3/2019", "14/3/2019", "2/4/2019", "31/2/2019", "2/4/2019"};
    // The dates repeat every five lines and the advocacy every seven, so within any 35 lines each
    // entry of the list meets both rate classes, whichever slice they fall into.
    for (int i = 0; i < 1500; ++i)
        Att(Children->Documents(), 6 + i % 50, i % 7 == 0 ? rcAdvocacy : rcPreparation, Dates[i % 5]);
    Feed();
    CCMS().ValidateAspectSettings();
    // This first run is the measure for the second. The claim is not touched between the two; the
    // thread setting is all that differs.
    T->SetLineThreads(0);
    Build();
    const QByteArray One = Bytes();
    // The document's creation time aside, which the writer stamps.
    const auto Rtf = [this] {
        // The pattern stops before the closing brace, so only the time goes and the group around
        // it stays whole. Otherwise two runs in different moments would differ though nothing else
        // did.
        return QString::fromLatin1(Source.Writer->RTFBytes()).remove(QRegularExpression(u"\\\\creatim[^}]*"_qs));
    };
    const QString OneRtf = Rtf();
    // More than 1500 lines means that the added ones reached the file; on a short file the
    // equality below would say little about slices.
    ASSERT_GT(kr::test::ReadCCMSFile(One).Lines.size(), 1500);
    T->SetLineThreads(3);
    Build();
    EXPECT_EQ(Bytes(), One);
    EXPECT_EQ(Rtf(), OneRtf);
}

TEST_F(CCMSFile, TextsAreWrittenAsXMLCanCarryThem)
{
    // One letter that takes two UTF-16 units, so QString counts it as two. It tells a limit in
    // characters from one in units.
    const QString Astral = QString::fromUcs4(U"\U0001D49C");
    // XML 1.0 allows tab, line feed and carriage return but no other control character below
    // U+0020, nor U+FFFE, U+FFFF or half a surrogate pair. A cut at 2000 units would keep 1000 of
    // the letters outside the BMP, not 2000.
    struct TCase
    {
        const char* Name;
        QString In;
        QString Out;
    } Cases[] = {
        {"control characters go", u"Ann\x02 Hill\x1F"_qs, u"Ann Hill"_qs},
        {"tab and line breaks stay", u"a\tb\r\nc"_qs, u"a\tb\r\nc"_qs},
        {"non-characters go", QString(QChar(0xFFFE)) + u"x"_qs + QChar(0xFFFF), u"x"_qs},
        {"half a pair goes", QString(QChar(0xD800)) + u"y"_qs, u"y"_qs},
        {"2001 letters outside the BMP keep 2000 whole", Astral.repeated(2001), Astral.repeated(2000)},
        {"2001 plain letters keep 2000", QString(2001, u'z'), QString(2000, u'z')},
    };
    for (const TCase& K : Cases)
        EXPECT_EQ(T->StrToXML(K.In), K.Out) << K.Name;

    // Both in a file: still valid.
    FixtureClaim();
    // The blank ends the hex escape and belongs to the text, so "Ref 1" remains when the control
    // character goes.
    Claim().SetClaimRef(u"Ref\x02 1"_qs);
    // The bill reference is written for an appeal; without this type the long text would not reach
    // the file.
    Claim().SetCCMSBilLType(cbtAppeal);
    Claim().SetBillRefAppeal(Astral.repeated(2001));
    Build();
    ExpectValid(Bytes());
    const TReadFile F = kr::test::ReadCCMSFile(Bytes());
    EXPECT_EQ(F.Values.value("PROV_CLAIM_REF"), u"Ref 1"_qs);
    // toUcs4() counts characters where size() would count units. The limit covers the whole value,
    // including the fixed words in front of the reference.
    EXPECT_EQ(F.ClaimAttr("GB_PREV_BILL_REF_SOL_APPEALS").toUcs4().size(), 2000);
}

TEST_F(CCMSFile, ALongClaimReferenceIsCutToThirtyAndMarked)
{
    FixtureClaim();
    // One more than the 30 characters the schema accepts, as the broken copy with 31 shows.
    Claim().SetClaimRef(QString(31, u'R'));
    Build();
    ExpectValid(Bytes());
    EXPECT_EQ(kr::test::ReadCCMSFile(Bytes()).Values.value("PROV_CLAIM_REF"), QString(30, u'R'));
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf());
    // Without this flag the test would pass with nothing checked if the row were missing or its
    // label had changed.
    bool Seen = false;
    for (const kr::test::TRTFBlock& B : Doc.Sections[0].Body)
        if (B.IsRow && B.Row.Cells.size() == 2 && B.Row.Cells[0].Text() == u"Provider Claim Reference") {
            Seen = true;
            const kr::test::TRTFCell& Value = B.Row.Cells[1];
            // A cell's shading is an index into the document's colour table, so it is looked up
            // there. With blue in the high byte, 0x80FFFF has red and green full and blue at half.
            EXPECT_EQ(Doc.Colours.value(Value.Shading), 0x80FFFF) << "yellow at half shading";
            // The visual equivalent shows the cut text followed by the remark in brackets, while
            // the XML above carries the cut text alone.
            EXPECT_TRUE(Value.Text().startsWith(QString(30, u'R') + u" ["_qs)) << Value.Text().toStdString();
            EXPECT_TRUE(Value.Text().contains(u"30 characters")) << Value.Text().toStdString();
        }
    EXPECT_TRUE(Seen);
}

TEST_F(CCMSFile, OnlyTheFilesExtensionBecomesXml)
{
    // In the second case the last dot of the path belongs to the folder; cutting there would give
    // "/tmp/case.xml". In "a.b.rtf" just the last part is the extension.
    struct TCase
    {
        const char* In;
        const char* Out;
    } Cases[] = {{"/tmp/case.v2/claim.rtf", "/tmp/case.v2/claim.xml"},
                 {"/tmp/case.v2/claim", "/tmp/case.v2/claim.xml"},
                 {"claim", "claim.xml"},
                 {"claim.pdf", "claim.xml"},
                 {"a.b.rtf", "a.b.xml"}};
    for (const TCase& K : Cases) {
        T->SetFilename(QString::fromLatin1(K.In));
        EXPECT_EQ(T->Filename(), QString::fromLatin1(K.Out)) << K.In;
    }
}

TEST_F(CCMSFile, TheTemplatesDefaults)
{
    EXPECT_TRUE(T->IsCCMSForm());
    EXPECT_FALSE(T->CanHaveTotals());
    EXPECT_EQ(T->LeftMargin(), 500);
    EXPECT_EQ(T->TopMargin(), 700);
    EXPECT_EQ(T->PaperHeight(), 16834);
    // The claim starts as another form, so that the CCMS form type found afterwards can come only
    // from SetTemplateVariables().
    Claim().SetFormType(cftClaim1);
    T->SetTemplateVariables(&Claim());
    EXPECT_EQ(Claim().FormType(), cftCCMS);
    EXPECT_TRUE(Claim().Version12());
    EXPECT_TRUE(Claim().WantCLS());
    EXPECT_FALSE(Claim().WantIP());
    // Both methods have a text, but the upload file carries BATCH: ExpectLayout() asks for it, and
    // the schema refuses CLAIM in HandBrokenCopiesFailTheSchema.
    EXPECT_EQ(TCCMSTemplate::RejectionMethodStr(crmBatch), u"BATCH"_qs);
    EXPECT_EQ(TCCMSTemplate::RejectionMethodStr(crmClaim), u"CLAIM"_qs);
}

} // namespace
