/*
 * Wraps the Qt system clipboard for raw bytes under a named MIME format. Each call first checks
 * that a QGuiApplication exists; without one, the calls report false or nullopt instead of
 * touching Qt.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {
namespace {

// The clipboard exists only while a QGuiApplication does.
QClipboard* SystemClipboard()
{
    // qobject_cast yields null both for a plain QCoreApplication and when no application exists.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

QString MimeType(std::string_view format)
{
    // The format text is passed through as a UTF-8 MIME type without checking.
    return QString::fromUtf8(format.data(), static_cast<qsizetype>(format.size()));
}

} // namespace

bool SetClipboardBytes(std::string_view format, std::string_view bytes)
{
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard)
        return false;
    // Setting replaces the whole clipboard content with this one format.
    auto* data = new QMimeData;
    data->setData(MimeType(format), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    clipboard->setMimeData(data); // the clipboard takes ownership
    return true;
}

std::optional<std::string> GetClipboardBytes(std::string_view format)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(MimeType(format)))
        return std::nullopt;
    // The bytes are copied with their length, so embedded zero bytes survive.
    const QByteArray bytes = data->data(MimeType(format));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool ClipboardHasFormat(std::string_view format)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasFormat(MimeType(format));
}

} // namespace platform
