#include "core/framework/krxmlwrite.h"

#include "core/framework/sidebyside.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Which bytes a text (1) or an attribute value (2) cannot carry as they
// are. The NUL that ends every value is both.
constexpr uint8_t KrXmlOutText = 1, KrXmlOutValue = 2;
constexpr std::array<uint8_t, 256> KrXmlOutSpecial = [] {
    std::array<uint8_t, 256> Table{};
    for (int c = 0; c < 32; ++c)
        Table[size_t(c)] = (c == '\t' || c == '\n' || c == '\r') ? KrXmlOutValue : KrXmlOutText | KrXmlOutValue;
    Table['&'] = Table['<'] = KrXmlOutText | KrXmlOutValue;
    Table['>'] = KrXmlOutText;
    Table['"'] = KrXmlOutValue;
    return Table;
}();

bool KrXmlOutNameStart(unsigned char C)
{
    return ((C | 0x20) >= 'a' && (C | 0x20) <= 'z') || C == '_' || C == ':';
}

bool KrXmlOutNameChar(unsigned char C)
{
    return KrXmlOutNameStart(C) || (C >= '0' && C <= '9') || C == '-' || C == '.';
}

// Past this depth the writer leaves the document to the general one, which
// does not recurse.
constexpr unsigned KrXmlOutMaxDepth = 1000;
// A parent of at least this many children has them written in slices on
// several threads.
constexpr size_t KrXmlOutSliceChildren = 4096;

// Whether an element, seen as the next sibling's predecessor, leaves the
// next node on a line of its own (pugixml's newline and indent flags).
constexpr unsigned KrXmlOutNewline = 1, KrXmlOutIndent = 2;

class TKrXmlOut
{
public:
    TKrXmlOut(QByteArray& Bytes, bool Indent) : FBytes(Bytes), FIndent(Indent)
    {
        FSize = FBytes.size();
        FData = FBytes.data();
    }
    // Gives the buffer its written size.
    void Finish() { FBytes.resize(FSize); }

    bool Children(pugi::xml_node Parent, unsigned Depth, unsigned& Flags, bool MaySlice);

private:
    char* Room(qsizetype Bytes)
    {
        if (FBytes.size() - FSize < Bytes) {
            FBytes.resize(std::max<qsizetype>({FSize + Bytes, FBytes.size() * 2, qsizetype(1) << 16}));
            FData = FBytes.data();
        }
        return FData + FSize;
    }
    void Put(const char* Bytes, qsizetype Size)
    {
        std::memcpy(Room(Size), Bytes, size_t(Size));
        FSize += Size;
    }
    void Put(char C)
    {
        *Room(1) = C;
        ++FSize;
    }
    template <size_t N> void PutLiteral(const char (&Text)[N]) { Put(Text, qsizetype(N - 1)); }

    void LineFor(unsigned Flags, unsigned Depth);
    bool ElementName(const char* Name);
    bool Attributes(pugi::xml_node Element, bool& Any);
    void Escaped(const char* Text, uint8_t Kind);
    void Cdata(const char* Text);
    void Comment(const char* Text);
    bool Node(pugi::xml_node Node, unsigned Depth, unsigned& Flags, bool MaySlice);
    bool Sliced(const std::vector<pugi::xml_node>& Nodes, unsigned Depth, unsigned& Flags);

    QByteArray& FBytes;
    char* FData = nullptr;
    qsizetype FSize = 0;
    bool FIndent = true;
};

void TKrXmlOut::LineFor(unsigned Flags, unsigned Depth)
{
    if (!FIndent)
        return;
    char* Out = Room(1 + 2 * qsizetype(Depth));
    char* P = Out;
    if (Flags & KrXmlOutNewline)
        *P++ = '\n';
    if (Flags & KrXmlOutIndent) {
        std::memset(P, ' ', 2 * size_t(Depth));
        P += 2 * Depth;
    }
    FSize += P - Out;
}

// A plain ASCII XML name, not an escaped one ("kr-esc."): the general
// writer would write it as it stands.
bool TKrXmlOut::ElementName(const char* Name)
{
    const size_t Size = std::strlen(Name);
    if (Size == 0 || !KrXmlOutNameStart(static_cast<unsigned char>(Name[0])))
        return false;
    for (size_t i = 1; i < Size; ++i)
        if (!KrXmlOutNameChar(static_cast<unsigned char>(Name[i])))
            return false;
    if (Size >= 7 && std::memcmp(Name, "kr-esc.", 7) == 0)
        return false;
    Put(Name, qsizetype(Size));
    return true;
}

bool TKrXmlOut::Attributes(pugi::xml_node Element, bool& Any)
{
    for (pugi::xml_attribute A = Element.first_attribute(); A; A = A.next_attribute()) {
        const char* Name = A.name();
        const size_t Size = std::strlen(Name);
        // Non-ASCII bytes count as name characters, as for the reader.
        const auto Start = [](unsigned char C) { return C >= 0x80 || KrXmlOutNameStart(C); };
        const auto Char = [](unsigned char C) { return C >= 0x80 || KrXmlOutNameChar(C); };
        if (Size == 0 || !Start(static_cast<unsigned char>(Name[0])))
            return false;
        for (size_t i = 1; i < Size; ++i)
            if (!Char(static_cast<unsigned char>(Name[i])))
                return false;
        Put(' ');
        Put(Name, qsizetype(Size));
        PutLiteral("=\"");
        Escaped(A.value(), KrXmlOutValue);
        Put('"');
        Any = true;
    }
    return true;
}

// Runs needing no escape are copied whole.
void TKrXmlOut::Escaped(const char* Text, uint8_t Kind)
{
    for (;;) {
        const char* Run = Text;
        while (!(KrXmlOutSpecial[static_cast<unsigned char>(*Text)] & Kind))
            ++Text;
        if (Text != Run)
            Put(Run, Text - Run);
        const unsigned char C = static_cast<unsigned char>(*Text++);
        switch (C) {
        case 0: return;
        case '&': PutLiteral("&amp;"); break;
        case '<': PutLiteral("&lt;"); break;
        case '>': PutLiteral("&gt;"); break;
        case '"': PutLiteral("&quot;"); break;
        default: {
            const char Reference[] = {'&', '#', char('0' + C / 10), char('0' + C % 10), ';'};
            Put(Reference, 5);
        }
        }
    }
}

// "]]>" cannot stand inside a CDATA section: the section ends after "]]"
// and the ">" begins the next one.
void TKrXmlOut::Cdata(const char* Text)
{
    do {
        PutLiteral("<![CDATA[");
        const char* Run = Text;
        while (*Text && !(Text[0] == ']' && Text[1] == ']' && Text[2] == '>'))
            ++Text;
        if (*Text)
            Text += 2;
        Put(Run, Text - Run);
        PutLiteral("]]>");
    } while (*Text);
}

// "--", or "-" at the end, cannot stand in a comment: a blank follows the
// dash.
void TKrXmlOut::Comment(const char* Text)
{
    PutLiteral("<!--");
    while (*Text) {
        const char* Run = Text;
        while (*Text && !(Text[0] == '-' && (Text[1] == '-' || Text[1] == 0)))
            ++Text;
        Put(Run, Text - Run);
        if (*Text) {
            PutLiteral("- ");
            ++Text;
        }
    }
    PutLiteral("-->");
}

bool TKrXmlOut::Node(pugi::xml_node N, unsigned Depth, unsigned& Flags, bool MaySlice)
{
    switch (N.type()) {
    case pugi::node_pcdata:
        Escaped(N.value(), KrXmlOutText);
        Flags = 0;
        return true;
    case pugi::node_cdata:
        Cdata(N.value());
        Flags = 0;
        return true;
    case pugi::node_comment:
        LineFor(Flags, Depth);
        Comment(N.value());
        Flags = KrXmlOutNewline | KrXmlOutIndent;
        return true;
    case pugi::node_element: break;
    default: return false;
    }
    if (Depth >= KrXmlOutMaxDepth)
        return false;
    LineFor(Flags, Depth);
    Flags = KrXmlOutNewline | KrXmlOutIndent;
    const qsizetype NameAt = FSize + 1;
    Put('<');
    if (!ElementName(N.name()))
        return false;
    const qsizetype NameSize = FSize - NameAt; // the name's length
    bool AnyAttribute = false;
    if (!Attributes(N, AnyAttribute))
        return false;
    // A text read into the element itself (LoadMarkup's documents), even
    // an emptied one, is written as pugixml writes it: right after the tag.
    const bool OwnText = N.text().data() == N;
    const pugi::xml_node First = N.first_child();
    if (!OwnText && !First) {
        if (AnyAttribute && FIndent)
            Put(' ');
        PutLiteral("/>");
        return true;
    }
    Put('>');
    unsigned Inner = KrXmlOutNewline | KrXmlOutIndent;
    if (OwnText) {
        Escaped(N.value(), KrXmlOutText);
        Inner = 0;
    }
    if (First && !Children(N, Depth + 1, Inner, MaySlice))
        return false;
    if (First)
        LineFor(Inner, Depth);
    PutLiteral("</");
    Put(N.name(), NameSize);
    Put('>');
    return true;
}

bool TKrXmlOut::Children(pugi::xml_node Parent, unsigned Depth, unsigned& Flags, bool MaySlice)
{
    if (MaySlice) {
        size_t Count = 0;
        for (pugi::xml_node C = Parent.first_child(); C && Count < KrXmlOutSliceChildren; C = C.next_sibling())
            ++Count;
        if (Count >= KrXmlOutSliceChildren) {
            std::vector<pugi::xml_node> Nodes;
            for (pugi::xml_node C = Parent.first_child(); C; C = C.next_sibling())
                Nodes.push_back(C);
            return Sliced(Nodes, Depth, Flags);
        }
    }
    for (pugi::xml_node C = Parent.first_child(); C; C = C.next_sibling())
        if (!Node(C, Depth, Flags, MaySlice))
            return false;
    return true;
}

// The children in slices, each written into a buffer of its own on one of
// several threads and joined in order. What a child's line looks like
// depends only on the sibling before it, so each slice knows how it begins.
bool TKrXmlOut::Sliced(const std::vector<pugi::xml_node>& Nodes, unsigned Depth, unsigned& Flags)
{
    const int Threads = std::min(kr::UsableCores(), 8);
    const size_t Count = std::min(Nodes.size() / 512, size_t(Threads) * 4);
    if (Threads < 2 || Count < 2) {
        for (const pugi::xml_node& C : Nodes)
            if (!Node(C, Depth, Flags, false))
                return false;
        return true;
    }
    struct TSlice
    {
        QByteArray Bytes;
        unsigned Flags = 0;
        bool Ok = false;
    };
    std::vector<TSlice> Slices(Count);
    const auto Bound = [&](size_t k) { return Nodes.size() * k / Count; };
    for (size_t k = 0; k < Count; ++k) {
        const pugi::xml_node_type Before = k == 0 ? pugi::node_null : Nodes[Bound(k) - 1].type();
        Slices[k].Flags = k == 0 ? Flags
            : (Before == pugi::node_pcdata || Before == pugi::node_cdata) ? 0u
                                                                          : KrXmlOutNewline | KrXmlOutIndent;
    }
    kr::RunSideBySide(Count, Threads, [&](size_t k) {
        TSlice& S = Slices[k];
        TKrXmlOut Out(S.Bytes, FIndent);
        S.Ok = true;
        for (size_t i = Bound(k); i < Bound(k + 1) && S.Ok; ++i)
            S.Ok = Out.Node(Nodes[i], Depth, S.Flags, false);
        Out.Finish();
    });
    qsizetype Total = 0;
    for (const TSlice& S : Slices) {
        if (!S.Ok)
            return false;
        Total += S.Bytes.size();
    }
    char* Out = Room(Total);
    for (const TSlice& S : Slices) {
        std::memcpy(Out, S.Bytes.constData(), size_t(S.Bytes.size()));
        Out += S.Bytes.size();
    }
    FSize += Total;
    Flags = Slices.back().Flags;
    return true;
}

} // namespace

bool kr::WriteXmlMarkup(const pugi::xml_node& Document, bool Indent, QByteArray& Out)
{
    TKrXmlOut Writer(Out, Indent);
    unsigned Flags = KrXmlOutIndent;
    const bool Ok = Writer.Children(Document, 0, Flags, true);
    Writer.Finish();
    if (Ok && (Flags & KrXmlOutNewline) && Indent)
        Out.append('\n');
    return Ok;
}
