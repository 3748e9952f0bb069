#include "TranslatedText.h"

#include <QCoreApplication>

QString Translated(const pelorin::WordedText& text) {
    return QString::fromStdString(text.Said([](const char* context, const char* format) {
        return QCoreApplication::translate(context, format).toStdString();
    }));
}

QString ErrorText(const std::exception& error) {
    if (const auto* worded = dynamic_cast<const pelorin::WordedError*>(&error)) return Translated(worded->Text());
    return QString::fromUtf8(error.what());
}

QString TranslatedCaption(const std::string& base, const std::vector<pelorin::CaptionPart>& parts) {
    QString caption = QString::fromLatin1(base);
    for (const pelorin::CaptionPart& part : parts) {
        const QString value = QString::fromLatin1(part.value);
        caption += QCoreApplication::translate("PelorinState", part.wording)
                       .arg(part.valueContext ? QCoreApplication::translate(part.valueContext, part.value.c_str()) : value);
    }
    return caption;
}
