#include "core/framework/krxmlwrite.h"

#include "core/framework/sidebyside.h"
#include "core/framework/win1252.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Which bytes a text (1) or an attribute value (2) cannot carry as they
// are. The NUL that ends every value is both. Bytes past ASCII (4) are
// looked at only when writing Windows-1252.
constexpr uint8_t KrXmlOutText = 1, KrXmlOutValue = 2, KrXmlOutHigh = 4;
constexpr std::array<uint8_t, 256> KrXmlOutSpecial = [] {
    std::array<uint8_t, 256> Table{};
    for (int c = 0x80; c < 256; ++c)
        Table[size_t(c)] = KrXmlOutHigh;
    for (int c = 0; c < 32; ++c)
        Table[size_t(c)] = (c == '\t' || c == '\n' || c == '\r') ? KrXmlOutValue : KrXmlOutText | KrXmlOutValue;
    Table['&'] = Table['<'] = KrXmlOutText | KrXmlOutValue;
    Table['>'] = KrXmlOutText;
    Table['"'] = KrXmlOutValue;
    return Table;
}();

// What an ASCII byte may be in a name: 1 its first character, 2 a later
// one. Looked up, as every element written has its name checked.
constexpr std::array<uint8_t, 256> KrXmlOutNameClass = [] {
    std::array<uint8_t, 256> Table{};
    for (int C = 0; C < 0x80; ++C) {
        const bool First = ((C | 0x20) >= 'a' && (C | 0x20) <= 'z') || C == '_' || C == ':';
        const bool Later = First || (C >= '0' && C <= '9') || C == '-' || C == '.';
        Table[size_t(C)] = uint8_t((First ? 1 : 0) | (Later ? 2 : 0));
    }
    return Table;
}();

bool KrXmlOutNameStart(unsigned char C) { return KrXmlOutNameClass[C] & 1; }
bool KrXmlOutNameChar(unsigned char C) { return KrXmlOutNameClass[C] & 2; }

// Whether every byte of [P, P + Size) is an ASCII name character, four a
// step (a fuzzing build traces every comparison, the loop's own among them).
bool KrXmlOutAllNameChars(const unsigned char* P, size_t Size)
{
    uint8_t All = 2;
    size_t i = 0;
    for (; i + 4 <= Size; i += 4)
        All &= KrXmlOutNameClass[P[i]] & KrXmlOutNameClass[P[i + 1]] & KrXmlOutNameClass[P[i + 2]]
               & KrXmlOutNameClass[P[i + 3]];
    for (; i < Size; ++i)
        All &= KrXmlOutNameClass[P[i]];
    return All != 0;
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
    TKrXmlOut(QByteArray& Bytes, bool Indent, bool Windows1252)
        : FBytes(Bytes), FIndent(Indent), FHigh(Windows1252 ? KrXmlOutHigh : 0)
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
    void PutWindows1252(const char*& Text);
    bool Cdata(const char* Text);
    bool Comment(const char* Text);
    // Whether a value can go out as it stands in the code page written.
    bool Fits(const char* Text) const
    {
        return !FHigh || kr::AsciiPrefixLength(QByteArrayView(Text)) == qsizetype(std::strlen(Text));
    }
    bool Node(pugi::xml_node Node, unsigned Depth, unsigned& Flags, bool MaySlice);
    bool Sliced(const std::vector<pugi::xml_node>& Nodes, unsigned Depth, unsigned& Flags);

    QByteArray& FBytes;
    char* FData = nullptr;
    qsizetype FSize = 0;
    bool FIndent = true;
    // KrXmlOutHigh when writing Windows-1252.
    uint8_t FHigh = 0;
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
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Name);
    if (Size == 0 || !KrXmlOutNameStart(Bytes[0]) || !KrXmlOutAllNameChars(Bytes + 1, Size - 1))
        return false;
    if (Size >= 7 && Name[0] == 'k' && std::memcmp(Name, "kr-esc.", 7) == 0)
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
        if (Size == 0 || !Start(static_cast<unsigned char>(Name[0])) || !Fits(Name))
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

// The character Text points at, past ASCII, in Windows-1252: its byte, or
// a character reference when the code page has none. Text moves past it.
void TKrXmlOut::PutWindows1252(const char*& Text)
{
    int Length = 1;
    // The value ends in a NUL, which ends any sequence: no more is read.
    const char32_t C = kr::DecodeUtf8At(Text, 4, Length);
    Text += Length;
    if (const int Code = kr::Windows1252Byte(C); Code >= 0) {
        Put(static_cast<char>(Code));
        return;
    }
    char Reference[16];
    char* P = Reference + sizeof Reference;
    *--P = ';';
    for (uint32_t V = C; V; V /= 10)
        *--P = char('0' + V % 10);
    *--P = '#';
    *--P = '&';
    Put(P, Reference + sizeof Reference - P);
}

// Runs needing no escape are copied whole.
void TKrXmlOut::Escaped(const char* Text, uint8_t Kind)
{
    Kind |= FHigh;
    for (;;) {
        const char* Run = Text;
        while (!(KrXmlOutSpecial[static_cast<unsigned char>(*Text)] & Kind))
            ++Text;
        if (Text != Run)
            Put(Run, Text - Run);
        if (static_cast<unsigned char>(*Text) >= 0x80) {
            PutWindows1252(Text);
            continue;
        }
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
bool TKrXmlOut::Cdata(const char* Text)
{
    if (!Fits(Text))
        return false;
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
    return true;
}

// "--", or "-" at the end, cannot stand in a comment: a blank follows the
// dash.
bool TKrXmlOut::Comment(const char* Text)
{
    if (!Fits(Text))
        return false;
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
    return true;
}

bool TKrXmlOut::Node(pugi::xml_node N, unsigned Depth, unsigned& Flags, bool MaySlice)
{
    switch (N.type()) {
    case pugi::node_pcdata:
        Escaped(N.value(), KrXmlOutText);
        Flags = 0;
        return true;
    case pugi::node_cdata:
        Flags = 0;
        return Cdata(N.value());
    case pugi::node_comment:
        LineFor(Flags, Depth);
        Flags = KrXmlOutNewline | KrXmlOutIndent;
        return Comment(N.value());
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
        TKrXmlOut Out(S.Bytes, FIndent, FHigh != 0);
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

bool kr::WriteXmlMarkup(const pugi::xml_node& Document, bool Indent, QByteArray& Out, bool Windows1252)
{
    TKrXmlOut Writer(Out, Indent, Windows1252);
    unsigned Flags = KrXmlOutIndent;
    const bool Ok = Writer.Children(Document, 0, Flags, true);
    Writer.Finish();
    if (Ok && (Flags & KrXmlOutNewline) && Indent)
        Out.append('\n');
    return Ok;
}
