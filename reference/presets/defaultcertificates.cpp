// The built-in certificates of a bill and the groups that name them. The
// sub-builders also serve the presets file, which tops up a stored list
// with the newer certificates and groups it lacks: each appends only the
// names the list does not hold yet.

#include "reference/presets/presetsbase.h"

namespace {

// Each character is one ellipsis, which shows as three dots, so Dots(22) prints a line of 66.
QString Dots(int Count) { return QString(Count, QChar(0x2026)); }

const QString LineBreaks = QStringLiteral("\r\n\r\n");

// A template because it serves both the certificate list and the group list; all it needs is a
// Description on the items. Case is ignored, so "vat recovery" in a stored list counts as "VAT
// recovery".
template <class List>
bool HasName(const List& Items, const QString& Name)
{
    for (const auto& Item : Items)
        if (Item.Description().compare(Name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void AddCertificate(TkrPresetList<TValuePreset>& List, const QString& Name, const QString& Text)
{
    // A name already in the list is left entirely alone, so text the user has edited survives a
    // top-up. It also means that a changed wording here does not reach lists that already hold the
    // name.
    if (HasName(List, Name))
        return;
    TValuePreset* Certificate = List.AddNew();
    Certificate->SetDescription(Name);
    Certificate->SetValue(Text);
}

// The financial-interest certificate of a legal-aid contract.
QString ContractText(const char* Client, const char* Provision, const char* Body)
{
    // Client is used three times in the text, and Provision and Body once each. All three are read
    // as UTF-8, because one of the bodies contains a curly apostrophe that would come out as
    // several wrong characters if read as Latin-1.
    const QString C = QString::fromUtf8(Client);
    return QStringLiteral("A copy of the attached bill has been provided to the ") + C +
           QStringLiteral(", pursuant to ") + QString::fromUtf8(Provision) +
           QStringLiteral(", with an explanation of his/her financial interest in the assessment of the bill and "
                          "his/her right to make written representation on the bill and thereafter on any "
                          "subsequent review to an Independent Costs Assessor or appeals to ") +
           QString::fromUtf8(Body) +
           QStringLiteral(".  I confirm that either 21 days have passed since the copy bill was provided to the ") +
           C + QStringLiteral(" or the ") + C +
           QStringLiteral(" has confirmed in writing (copy attached) that he/she will not be making any objections "
                          "to the bill.");
}

// Used by the texts up to the 2013 contract; the 2018 and 2024 texts take the other body. The two
// differ in their apostrophe as well, so they cannot be compared or swapped character for
// character.
constexpr char LSCBody[] = "the Legal Services Commission\u2019s Costs Appeals Committee";
constexpr char LAABody[] = "the Legal Aid Agency's Costs Appeals Committee";

// One entry of a group.
struct Entry
{
    // Only a pointer: the characters must live until AddGroup has copied them into the list. The
    // text has to equal the description of a certificate, since the group refers to it by that
    // name alone.
    const char* Name;
    // cjOr marks an alternative, as in "No rulings on interest" followed by "Rulings on interest"
    // with cjOr. An entry that gives only a name gets cjAnd and no flags.
    TCertificateJoin Join = cjAnd;
    bool CheckBox = false;
    bool PostAssessment = false;
    bool DataBox = false;
};

void AddGroup(TkrPresetList<TCertificateGroup>& List, const QString& Name, const std::vector<Entry>& Entries)
{
    // A group that exists is skipped as a whole. Its entries are not compared or completed, so a
    // new entry in a built-in group reaches new lists only.
    if (HasName(List, Name))
        return;
    TCertificateGroup* Group = List.AddNew();
    Group->SetDescription(Name);
    for (const Entry& E : Entries) {
        // The entries are added in the order given, which matters because a cjOr entry belongs
        // with those before it.
        TCertificateGrouping* G = Group->CertList().AddNew();
        G->SetDescription(QString::fromUtf8(E.Name));
        G->SetJoin(E.Join);
        G->SetCheckBox(E.CheckBox);
        G->SetPostAssessment(E.PostAssessment);
        G->SetDataBox(E.DataBox);
    }
}

// The legal-aid groups of one contract: non-family, then family.
void AddLegalAidPair(TkrPresetList<TCertificateGroup>& List, const char* X)
{
    // X is the part in brackets that ties a group to its certificate. "2018 Standard" gives "Legal
    // Aid financial interest (2018 Standard)", which must match the name used in
    // Add2018Certificate, or the group would name a certificate that is not there.
    const QString Suffix = QStringLiteral(" (") + QString::fromLatin1(X) + QStringLiteral(")");
    // Kept in a named variable because Entry stores only the pointer. Both vectors point into this
    // buffer, and both AddGroup calls finish before it is released.
    const QByteArray Interest = (QStringLiteral("Legal Aid financial interest") + Suffix).toUtf8();
    // The values after the name are, in order, join, check box, post-assessment and data box. The
    // last three entries set the post-assessment flag, and two of them must spell out a false
    // check box to reach it.
    std::vector<Entry> NonFamily = {
        {"Accurate and Complete", cjAnd, true},
        {"Work Pursuant to Legal Aid Certificate", cjAnd, true},
        {"No rulings on interest", cjAnd, true},
        {"Rulings on interest", cjOr, true},
        {"No payments on account", cjAnd, true},
        {"Payments on account", cjOr, true},
        {"No Legal Aid financial interest"},
        {Interest.constData(), cjOr},
        {"Disbursements paid"},
        {"Notice Given To Counsel", cjAnd, false, true},
        {"Notice To Counsel Not Required", cjOr, false, true},
        {"Issue of Costs Certificate", cjAnd, false, true},
    };
    AddGroup(List, QStringLiteral("Legal Aid (non-family) Certificates") + Suffix, NonFamily);
    std::vector<Entry> Family = NonFamily;
    // Position 7 counts from zero: 6 is "No Legal Aid financial interest" and 7 the contract's own
    // interest entry, so the minors entry goes between them. Adding or removing an entry before
    // that point in NonFamily means changing this number.
    Family.insert(Family.begin() + 7, Entry{"No Legal Aid financial interest (minors)"});
    AddGroup(List, QStringLiteral("Legal Aid Family Certificates") + Suffix, Family);
}

} // namespace

// Certificates

void TkrPresetsBase::DefaultCertificates()
{
    // The calls run in the order the certificates are to have in a new list. The names are keys as
    // well: the groups below and the check for existing entries both go by them, so renaming one
    // means renaming it in each group too.
    AddCertificate(FCertificates, QStringLiteral("Accurate and Complete"),
                   QStringLiteral("The bill is both accurate and complete"));
    AddCertificate(FCertificates, QStringLiteral("Work Pursuant to Legal Aid Certificate"),
                   QString::fromUtf8("[[in respect of Parts\u2026...of the bill] all work claimed was done pursuant "
                                     "to a certificate issued by the Legal Aid Board/ Legal Services Commission/ "
                                     "Legal Aid Agency granted to [the assisted person][the LSC funded client][the "
                                     "legally aided client]"));
    AddCertificate(FCertificates, QStringLiteral("Indemnity Principle"),
                   QString::fromUtf8("[in respect of Part(s) \u2026. of the bill] the costs claimed herein do not "
                                     "exceed the costs which the receiving party is required to pay me/my firm"));
    AddCertificate(FCertificates, QStringLiteral("No rulings on interest"),
                   QString::fromUtf8("No rulings have been made in this case which affect my/the receiving "
                                     "party\u2019s entitlement (if any) to interest on costs"));
    // The sentence is followed by an empty line and a row of dots as space for the details.
    AddCertificate(FCertificates, QStringLiteral("Rulings on interest"),
                   QStringLiteral("The only rulings in this case as to interest are as follows:") + LineBreaks +
                       Dots(22));
    AddCertificate(FCertificates, QStringLiteral("No payments on account"),
                   QStringLiteral("No payments have been made by any paying party on account of costs included in "
                                  "the bill"));
    AddCertificate(FCertificates, QStringLiteral("Payments on account"),
                   QStringLiteral("The following payments have been made on account of costs included in this bill "
                                  "of costs") +
                       LineBreaks + Dots(24));
    AddCertificate(FCertificates, QStringLiteral("No Legal Aid financial interest"),
                   QStringLiteral("The assisted person/LSC funded client/legally aided client has no financial "
                                  "interest in the detailed assessment"));
    AddCertificate(FCertificates, QStringLiteral("No Legal Aid financial interest (minors)"),
                   QString::fromUtf8("The legally aided client(s) has/have no financial interest in the detailed "
                                     "assessment and is/are minors who qualify for exemption of fees under Family "
                                     "Proceedings Order 2008 [SI 1054(L6)], Article 4 Schedule 2.2(1)(b)(i).i.e. No "
                                     "fee shall be payable by a party who, at the time when a fee would otherwise "
                                     "become payable is not a beneficiary of a trust fund in court of a value of "
                                     "more than \u00a350,000 and is  under the age of eighteen"));
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (general)"),
                   QStringLiteral("A copy of this bill has been sent to the assisted person/LSC funded "
                                  "client/legally aided client pursuant to Regulation 119 of the Civil Legal Aid "
                                  "General Regulations 1989 with an explanation of his/her interest in the detailed "
                                  "assessment and the steps which can be taken to safeguard that interest in the "
                                  "assessment.  He/she has/has not requested that the costs officer be informed of "
                                  "his/her interest and has/has not requested that notice of the detailed "
                                  "assessment hearing be sent to him/her"));
    // In a new list the contract certificates come here, between the general one and the
    // disbursements. In a stored list that lacks them, the same calls append them at the end.
    AddContractCertificates();
    Add2018Certificate();
    Add2024Certificate();
    AddCertificate(FCertificates, QStringLiteral("Disbursements paid"),
                   QString::fromUtf8("All disbursements listed in this bill which individually do not exceed "
                                     "\u00a3500 (other than those relating to Counsel\u2019s fees) have been duly "
                                     "discharged."));
    AddCertificate(FCertificates, QStringLiteral("VAT recovery"),
                   QString::fromUtf8("With reference to the pending assessment of the [claimant\u2019s/defendant\u2019s] "
                                     "costs and disbursements herein which are payable by the [claimant/defendant] "
                                     "we the undersigned [solicitors to] [auditors of] the [claimant/defendant] "
                                     "hereby certify that the [claimant/defendant] on the basis of its last "
                                     "completed VAT return [would/would not be entitled to recover would/be "
                                     "entitled to recover only percent of the] Value Added Tax on such costs and "
                                     "disbursements, as input tax pursuant to the Value Added Tax Act 1994."));
    AddCertificate(FCertificates, QStringLiteral("Notice Given To Counsel"),
                   QStringLiteral("Notice of the fees reduced or disallowed on detailed assessment has been given in "
                                  "writing to Counsel on") +
                       Dots(17));
    AddCertificate(FCertificates, QStringLiteral("Notice To Counsel Not Required"),
                   QString::fromUtf8("There having been no reduction or disallowance of Counsel\u2019s fees it is not "
                                     "necessary to give notice to Counsel."));
    AddCertificate(FCertificates, QStringLiteral("Issue of Costs Certificate"),
                   QStringLiteral("I/we consent to the final costs certificate being issued immediately"));
    // Adds three certificates, since the single-figure one is called from inside it.
    AddCOPCertificates();
}

void TkrPresetsBase::AddContractCertificates()
{
    // The four names here end in the same bracketed words that AddContractCertificateGroups passes
    // on. The two lists have to be kept in step.
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (Unified)"),
                   ContractText("funded client", "Paragraph 8.36 of the Unified Contract Specification", LSCBody));
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (2010 Standard)"),
                   ContractText("funded client", "Section 6.60 of the 2010 Standard Civil Contract", LSCBody));
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (2012 Standard)"),
                   ContractText("funded client", "Section 6.60 of the 2012 Standard Civil Contract (Family and Housing)",
                                LSCBody));
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (2013 Standard)"),
                   ContractText("funded client", "Section 6.59 of the 2013 Standard Civil Contract", LSCBody));
}

void TkrPresetsBase::Add2018Certificate()
{
    // From this contract on, the text speaks of a "legally aided client" and of the other appeals
    // body.
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (2018 Standard)"),
                   ContractText("legally aided client", "Section 6.58 of the 2018 Standard Civil Contract", LAABody));
}

void TkrPresetsBase::Add2024Certificate()
{
    // The name must go on ending in "(2024 Standard)", which is what Add2024CertificateGroups
    // builds its entry from.
    AddCertificate(FCertificates, QStringLiteral("Legal Aid financial interest (2024 Standard)"),
                   ContractText("legally aided client", "Section 6 of the 2024 Standard Civil Contract", LAABody));
}

void TkrPresetsBase::AddCOPCertificates()
{
    AddCertificate(FCertificates, QStringLiteral("No Fixed Costs Taken"),
                   QStringLiteral("We certify that fixed costs have not been taken for any work claimed herein"));
    AddCertificate(FCertificates, QStringLiteral("Certify Castings"),
                   QStringLiteral("I certify that the castings of this bill are correct"));
    // Called from here and also usable alone, for a list that has the two certificates above but
    // not this one. Calling both adds it once, because AddCertificate skips a name that is
    // present.
    AddSingleFigureCertificate();
}

void TkrPresetsBase::AddSingleFigureCertificate()
{
    // A separate name from "Payments on account", so both can be in the list at once. The short
    // Court of Protection group uses this one, and its sentence ends where the sum is to follow.
    AddCertificate(FCertificates, QStringLiteral("Payments on account (single figure)"),
                   QStringLiteral("Payments have been made on account of costs included in this bill of costs in "
                                  "the total sum of"));
}

// Groups

void TkrPresetsBase::DefaultCertificateGroups()
{
    // "general" matches the certificate that DefaultCertificates adds itself, not one of the
    // contract methods. A new list ends up with 17 groups: seven legal-aid pairs, Inter Partes and
    // two for the Court of Protection.
    AddLegalAidPair(FCertificateGroups, "general");
    AddContractCertificateGroups();
    Add2018CertificateGroups();
    Add2024CertificateGroups();
    // No legal-aid entries here; the indemnity principle and VAT recovery take their place. The
    // last two entries give only a name and so have no check box.
    AddGroup(FCertificateGroups, QStringLiteral("Inter Partes"),
             {{"Accurate and Complete", cjAnd, true},
              {"Indemnity Principle", cjAnd, true},
              {"No rulings on interest", cjAnd, true},
              {"Rulings on interest", cjOr, true},
              {"No payments on account", cjAnd, true},
              {"Payments on account", cjOr, true},
              {"Disbursements paid"},
              {"VAT recovery"}});
    AddCOPCertificateGroup();
}

void TkrPresetsBase::AddContractCertificateGroups()
{
    // Four contracts with two groups each make eight groups, non-family before family.
    for (const char* X : {"Unified", "2010 Standard", "2012 Standard", "2013 Standard"})
        AddLegalAidPair(FCertificateGroups, X);
}

// The words passed must equal the bracketed part of the name in Add2018Certificate.
void TkrPresetsBase::Add2018CertificateGroups() { AddLegalAidPair(FCertificateGroups, "2018 Standard"); }
void TkrPresetsBase::Add2024CertificateGroups() { AddLegalAidPair(FCertificateGroups, "2024 Standard"); }

void TkrPresetsBase::AddCOPCertificateGroup()
{
    // "Payments on account" sets the check box and the data box, with a false between them for
    // post-assessment. "Certify Castings" has one value fewer, so its true is the post-assessment
    // flag. "Issue of Costs Certificate" has no flag here, unlike in the legal-aid groups.
    AddGroup(FCertificateGroups, QStringLiteral("Court of Protection"),
             {{"Accurate and Complete", cjAnd, true},
              {"Indemnity Principle", cjAnd, true},
              {"No rulings on interest", cjAnd, true},
              {"Rulings on interest", cjOr, true},
              {"No payments on account", cjAnd, true},
              {"Payments on account", cjOr, true, false, true},
              {"Disbursements paid"},
              {"VAT recovery"},
              {"Issue of Costs Certificate"},
              {"No Fixed Costs Taken"},
              {"Certify Castings", cjAnd, false, true}});
    // The short group follows the full one, so a caller that adds the full group gets both. A
    // stored list that has only the full one still gains the short one, because AddGroup decides
    // for each name separately.
    AddCOPShortCertificateGroup();
}

void TkrPresetsBase::AddCOPShortCertificateGroup()
{
    // Six entries in place of eleven. The payments alternative is the single-figure certificate,
    // so AddSingleFigureCertificate has to have supplied that name.
    AddGroup(FCertificateGroups, QStringLiteral("Court of Protection (short)"),
             {{"Accurate and Complete", cjAnd, true},
              {"No payments on account", cjAnd, true},
              {"Payments on account (single figure)", cjOr, true, false, true},
              {"Disbursements paid"},
              {"No Fixed Costs Taken"},
              {"Certify Castings", cjAnd, false, true}});
}
