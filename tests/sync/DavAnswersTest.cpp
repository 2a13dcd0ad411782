// SPDX-License-Identifier: GPL-3.0-or-later
// What a calendar or address-book server answers is read for what it says and nothing more: a
// card of an odd shape costs only itself, a declared entity ends the read before any expansion,
// and an address that would carry the password readable, or hold it, is refused.

#include "AddressBook.h"
#include "CalendarProbe.h"
#include "CalendarReader.h"
#include "DavRequest.h"
#include "VCardReader.h"

#include <gtest/gtest.h>

namespace {

QByteArray multistatus(const char *responses)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<D:multistatus xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\" "
                      "xmlns:CAL=\"urn:ietf:params:xml:ns:caldav\">") +
           responses + "</D:multistatus>";
}

QByteArray card(const char *data)
{
    return "<D:response><D:href>/ab/x.vcf</D:href><D:propstat><D:prop><C:address-data>" +
           QByteArray(data) + "</C:address-data></D:prop></D:propstat></D:response>";
}

const QByteArray Laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE D:multistatus [\n"
                          "<!ENTITY a \"lollollollollollollollollollol\">\n"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n"
                          "<D:multistatus xmlns:D=\"DAV:\" "
                          "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:response>"
                          "<D:href>/ab/&c;</D:href><D:propstat><D:prop><C:address-data>&c;"
                          "</C:address-data><D:displayname>&c;</D:displayname></D:prop>"
                          "</D:propstat></D:response></D:multistatus>";

} // namespace

TEST(CardsOf, ACardOfAnotherShapeCostsOnlyItself)
{
    std::string cards = "stale";
    ASSERT_TRUE(CardsOf(multistatus(card("BEGIN:VCARD&#13;\nFN:A&#13;\nEND:VCARD") +
                                    card("<X:weird xmlns:X=\"urn:x\">oops</X:weird>") +
                                    card("BEGIN:VCARD\nFN:&lt;C&gt;\nEND:VCARD\n")),
                        cards));
    EXPECT_EQ(cards, "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\nBEGIN:VCARD\nFN:<C>\nEND:VCARD\n\r\n");
    const VCardBook book = ReadVCards(cards);
    ASSERT_EQ(book.contacts.size(), 2u);
    EXPECT_EQ(book.contacts[1].name, "<C>");

    for (const QByteArray &refused : {Laughs, multistatus(card("BEGIN:VCARD")).chopped(3)}) {
        cards = "stale";
        EXPECT_FALSE(CardsOf(refused, cards)) << refused.constData();
        EXPECT_LT(cards.size(), 100u) << refused.constData();
    }
}

TEST(ReadPropfind, CalendarsPrincipalsAndHomes)
{
    const QUrl base(QStringLiteral("http://127.0.0.1:5232/ann/"));
    const std::optional<std::vector<DavResource>> read = ReadPropfind(
        multistatus("<D:response><D:href>/ann/events/</D:href><D:propstat><D:prop>"
                    "<D:resourcetype><D:collection/><CAL:calendar/></D:resourcetype>"
                    "<D:displayname>Family &amp; friends</D:displayname>"
                    "<CAL:supported-calendar-component-set><CAL:comp name=\"VEVENT\"/>"
                    "</CAL:supported-calendar-component-set></D:prop></D:propstat></D:response>"
                    "<D:response><D:href>tasks/</D:href><D:propstat><D:prop>"
                    "<D:resourcetype><D:collection/><CAL:calendar/></D:resourcetype>"
                    "<CAL:supported-calendar-component-set><CAL:comp name=\"VTODO\"/>"
                    "</CAL:supported-calendar-component-set></D:prop></D:propstat></D:response>"
                    "<D:response><D:href>/</D:href><D:propstat><D:prop>"
                    "<D:resourcetype><D:collection/></D:resourcetype>"
                    "<D:current-user-principal><D:href>/ann/</D:href></D:current-user-principal>"
                    "<CAL:calendar-home-set><D:href>home/</D:href></CAL:calendar-home-set>"
                    "</D:prop></D:propstat></D:response>"),
        base);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 3u);
    const DavResource &events = (*read)[0], &tasks = (*read)[1], &root = (*read)[2];
    EXPECT_EQ(events.url.toString().toStdString(), "http://127.0.0.1:5232/ann/events/");
    EXPECT_EQ(events.name.toStdString(), "Family & friends");
    EXPECT_TRUE(events.isCalendar);
    EXPECT_TRUE(events.holdsEvents);
    EXPECT_EQ(tasks.url.toString().toStdString(), "http://127.0.0.1:5232/ann/tasks/");
    EXPECT_TRUE(tasks.isCalendar);
    EXPECT_FALSE(tasks.holdsEvents);
    EXPECT_EQ(root.url.toString().toStdString(), "http://127.0.0.1:5232/");
    EXPECT_FALSE(root.isCalendar);
    EXPECT_EQ(root.principal.toString().toStdString(), "http://127.0.0.1:5232/ann/");
    EXPECT_EQ(root.calendarHome.toString().toStdString(), "http://127.0.0.1:5232/ann/home/");
    EXPECT_EQ(root.name.toStdString(), "");

    EXPECT_FALSE(ReadPropfind(Laughs, base).has_value());
}

TEST(ReadObjectAnswer, ChangesRemovalsTokensAndObjectsInEveryServersOrder)
{
    // A propstat's status before its properties (as Xandikos writes it) or after them; a removal
    // as a response's own status; a property the server does not have (404) is no ETag; hrefs
    // outside the collection (also by "..") or with a line break, and the collection itself, are
    // no objects of it.
    ObjectAnswer answer;
    ASSERT_TRUE(ReadObjectAnswer(
        multistatus("<D:response><D:href>/cal/a%20b.ics</D:href><D:propstat><D:status>HTTP/1.1 "
                    "200 OK</D:status><D:prop><D:getetag>\"1\"</D:getetag><CAL:calendar-data>"
                    "BEGIN:VCALENDAR</CAL:calendar-data></D:prop></D:propstat></D:response>"
                    "<D:response><D:href>http://h/cal/c.ics</D:href><D:propstat><D:prop>"
                    "<D:getetag>\"2\"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
                    "</D:propstat><D:propstat><D:prop><CAL:calendar-data/></D:prop><D:status>"
                    "HTTP/1.1 404 Not Found</D:status></D:propstat></D:response>"
                    "<D:response><D:href>/cal/../x.ics</D:href><D:propstat><D:prop><D:getetag>"
                    "\"4\"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>"
                    "</D:response><D:response><D:href>/cal/a%0Ab.ics</D:href><D:propstat><D:prop>"
                    "<D:getetag>\"5\"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
                    "</D:propstat></D:response>"
                    "<D:response><D:href>/cal/gone.ics</D:href><D:status>HTTP/1.1 404 Not Found"
                    "</D:status></D:response><D:response><D:href>/other/x.ics</D:href><D:propstat>"
                    "<D:prop><D:getetag>\"3\"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK"
                    "</D:status></D:propstat></D:response><D:response><D:href>/cal/</D:href>"
                    "<D:status>HTTP/1.1 507 Insufficient Storage</D:status></D:response>"
                    "<D:sync-token>http://h/sync/7</D:sync-token>"),
        QStringLiteral("/cal/"), answer));
    EXPECT_EQ(answer.etags, (std::unordered_map<std::string, std::string>{
                                {"/cal/a b.ics", "\"1\""}, {"/cal/c.ics", "\"2\""}}));
    EXPECT_EQ(answer.texts,
              (std::unordered_map<std::string, std::string>{{"/cal/a b.ics", "BEGIN:VCALENDAR"}}));
    EXPECT_EQ(answer.gone, std::vector<std::string>{"/cal/gone.ics"});
    EXPECT_EQ(answer.token, "http://h/sync/7");
    EXPECT_TRUE(answer.truncated);
    ObjectAnswer bomb;
    EXPECT_FALSE(ReadObjectAnswer(Laughs, QStringLiteral("/ab/"), bomb));
}

TEST(UrlTrouble, ThePasswordTravelsOnlyUnreadableOrToThisMachine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"https://dav.example/cal/", ""},
        {"https://ann@dav.example/cal/",
         "https://dav.example/cal/ holds a user name or password: give them in their own fields, "
         "not in the address"},
        {"http://ann:PASS@127.0.0.1/cal/",
         "http://127.0.0.1/cal/ holds a user name or password: give them in their own fields, "
         "not in the address"},
        {"http://dav.example/cal/",
         "http://dav.example/cal/ does not use https: the password would travel readable"},
        {"http://127.0.0.2.example/", // a name that only looks like this machine
         "http://127.0.0.2.example/ does not use https: the password would travel readable"},
        {"http://127.0.0.1:5232/cal/", ""},
        {"http://[::1]/cal/", ""},
        {"http://localhost/cal/", ""},
        {"ftp://127.0.0.1/cal/",
         "ftp://127.0.0.1/cal/ does not use https: the password would travel readable"},
        {"/cal/", "/cal/ is no address of a calendar"},
    };
    for (const auto &[url, said] : cases)
        EXPECT_EQ(UrlTrouble(QUrl(QString::fromLatin1(url))).toStdString(), said) << url;
    EXPECT_EQ(Shown(QUrl(QStringLiteral("https://ann:PASS@h/c/"))).toStdString(), "https://h/c/");
}
