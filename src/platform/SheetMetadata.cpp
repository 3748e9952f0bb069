#include "SheetMetadata.h"

#include <QXmlStreamWriter>

#include "SheetRecipe.h"
#include "Wording.h"

namespace pelorin {

namespace {

constexpr const char* kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr const char* kPelorin = "http://pelorin.invalid/ns/worksheet/1.0/";

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// <name><rdf:Alt><rdf:li xml:lang="x-default">text</rdf:li></rdf:Alt></name>
void WriteAlternative(QXmlStreamWriter& xml, const QString& ns, const QString& name, const QString& text) {
    xml.writeStartElement(ns, name);
    xml.writeStartElement(QString::fromLatin1(kRdf), QStringLiteral("Alt"));
    xml.writeStartElement(QString::fromLatin1(kRdf), QStringLiteral("li"));
    xml.writeAttribute(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("lang"),
                       QStringLiteral("x-default"));
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

}  // namespace

QString SheetDocumentTitle(const Worksheet& sheet) {
    return sheet.Title.empty() ? QStringLiteral("Pelorin worksheets") : Utf8(sheet.Title);
}

QByteArray SheetXmpMetadata(const Worksheet& sheet, const QString& creator) {
    const QString rdf = QString::fromLatin1(kRdf), dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/"), pelorin = QString::fromLatin1(kPelorin);
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin='\ufeff' id='W5M0MpCehiHzreSzNTczkc9d'"));
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmp, QStringLiteral("xmp"));
    xml.writeNamespace(pelorin, QStringLiteral("pelorin"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());

    WriteAlternative(xml, dc, QStringLiteral("title"), SheetDocumentTitle(sheet));
    const std::int32_t first = sheet.Mazes.empty() ? sheet.FirstMaze : sheet.Mazes.front();
    WriteAlternative(xml, dc, QStringLiteral("description"),
                     QStringLiteral("%1 from maze #%2%3")
                         .arg(QString::fromStdString(Counted(sheet.Count, "maze", "mazes")))
                         .arg(first)
                         .arg(sheet.Answers ? QStringLiteral(", with answers") : QString()));
    xml.writeTextElement(xmp, QStringLiteral("CreatorTool"), creator);
    xml.writeTextElement(pelorin, QStringLiteral("FirstMaze"), QString::number(first));
    xml.writeTextElement(pelorin, QStringLiteral("Options"), Utf8(ShellLine(SheetRecipe(sheet))));
    if (!sheet.Messages.empty()) {
        xml.writeStartElement(pelorin, QStringLiteral("Messages"));
        xml.writeStartElement(rdf, QStringLiteral("Seq"));
        for (const std::string& line : SheetMessageLines(sheet))
            xml.writeTextElement(rdf, QStringLiteral("li"), Utf8(line));
        xml.writeEndElement();
        xml.writeEndElement();
    }

    xml.writeEndElement();  // Description
    xml.writeEndElement();  // RDF
    xml.writeEndElement();  // xmpmeta
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end='w'"));
    return packet;
}

}  // namespace pelorin
