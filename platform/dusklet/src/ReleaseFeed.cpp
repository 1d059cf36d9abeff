/*
 * Reads a feed document into a ReleaseFeed, taking the first release element and refusing the
 * whole document if that one is unusable or the XML is broken.
 */
#include "ReleaseFeed.h"

#include <QXmlStreamReader>

namespace {

bool readRelease(QXmlStreamReader& reader, ReleaseFeed* feed)
{
    // The fields are filled before they are judged, so after a false result they may hold partial
    // data.
    const QXmlStreamAttributes attributes = reader.attributes();
    feed->version = VersionNumber::parse(attributes.value(QLatin1String("version")).toString());
    feed->url = QUrl(attributes.value(QLatin1String("url")).toString(), QUrl::StrictMode);
    feed->notes = attributes.value(QLatin1String("notes")).toString();
    return feed->version.isValid() && feed->url.isValid() && feed->url.scheme() == QLatin1String("https") &&
           !feed->url.host().isEmpty();
}

} // namespace

bool ReleaseFeed::parse(const QByteArray& xml, ReleaseFeed* feed)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("feed")) {
        return false;
    }
    bool found = false;
    while (reader.readNextStartElement()) {
        // Later releases are passed over without being looked at, even if newer.
        if (reader.name() == QLatin1String("release") && !found) {
            found = readRelease(reader, feed);
            if (!found) {
                return false;
            }
        }
        // Moves to the end of this element. Without it the next search would stop at the element's
        // own end tag and miss its siblings.
        reader.skipCurrentElement();
    }
    // Reading to the end makes the reader check the rest of the document too.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    // A feed whose closing tag is missing fails here, although its release was read.
    return found && !reader.hasError();
}
