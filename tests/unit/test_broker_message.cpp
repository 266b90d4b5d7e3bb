// What the publisher reads (the broker URL, the station name) and what it sends (topics and JSON
// payloads), without a broker.
#include "broker_message.h"
#include "broker_url.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

class test_broker_message : public QObject {
    Q_OBJECT

private slots:
    void broker_url_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");  // 0: refused
        const auto row = [](const char *name, const QString &url, bool tls, const char *host,
                            int port) { QTest::newRow(name) << url << tls << host << port; };
        row("plain, default port", "mqtt://broker.lab", false, "broker.lab", 1883);
        row("TLS, default port", "mqtts://broker.lab", true, "broker.lab", 8883);
        row("port and slash", "mqtt://10.0.0.5:1884/", false, "10.0.0.5", 1884);
        row("scheme in capitals", "MQTTS://Broker:65535", true, "Broker", 65535);
        row("IPv6", "mqtt://[::1]:1884", false, "::1", 1884);
        row("IPv6, default port", "mqtts://[fe80::1]", true, "fe80::1", 8883);
        row("other scheme", "http://broker", false, "", 0);
        row("no scheme", "broker:1883", false, "", 0);
        row("no host", "mqtt://", false, "", 0);
        row("no host, port", "mqtt://:1883", false, "", 0);
        row("login in the URL", "mqtt://user:secret@broker", false, "", 0);
        row("path", "mqtt://broker/topic", false, "", 0);
        row("query", "mqtt://broker?x=1", false, "", 0);
        row("empty port", "mqtt://broker:", false, "", 0);
        row("port 0", "mqtt://broker:0", false, "", 0);
        row("port too large", "mqtt://broker:65536", false, "", 0);
        row("port with sign", "mqtt://broker:+883", false, "", 0);
        row("port overflowing int", "mqtt://broker:99999999999999999999", false, "", 0);
        row("space in host", "mqtt://bro ker", false, "", 0);
        row("two colons", "mqtt://broker:1:2", false, "", 0);
        row("bare IPv6", "mqtt://::1", false, "", 0);
        row("unclosed bracket", "mqtt://[::1:1883", false, "", 0);
        row("not IPv6 in brackets", "mqtt://[host]:1883", false, "", 0);
        row("text after bracket", "mqtt://[::1]x", false, "", 0);
        row("label starts with dot", "mqtt://.broker", false, "", 0);
        row("empty label", "mqtt://a..b", false, "", 0);
        row("non-ASCII host", QStringLiteral("mqtt://br\u00f6ker"), false, "", 0);
        row("NUL in host", QStringLiteral("mqtt://a") + QChar(0) + "b", false, "", 0);
        row("longest host", "mqtt://" + QString(253, 'h'), false,
            QByteArray(253, 'h').constData(), 1883);
        row("host too long", "mqtt://" + QString(254, 'h'), false, "", 0);
        row("URL too long", "mqtt://" + QString(100000, 'h'), false, "", 0);
    }

    void broker_url() {
        QFETCH(QString, url);
        QFETCH(bool, tls);
        QFETCH(QString, host);
        QFETCH(int, port);
        broker_address address;
        address.host = QStringLiteral("untouched");
        const QString wrong = broker_url::read(url, &address);
        if (port == 0) {
            QVERIFY(!wrong.isEmpty());
            QVERIFY(wrong.size() < 500);  // a hostile URL is not echoed at length
            QVERIFY(!wrong.contains(QLatin1String("secret")));  // nor a password in it
            QCOMPARE(address.host, QStringLiteral("untouched"));
            return;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(address.tls, tls);
        QCOMPARE(address.host, host);
        QCOMPARE(address.port, port);
        // What the program shows reads back as the same address.
        broker_address again;
        QVERIFY(broker_url::read(broker_url::text(address), &again).isEmpty());
        QCOMPARE(again.host, host);
        QCOMPARE(again.port, port);
        QCOMPARE(again.tls, tls);
    }

    void station_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("from_host");
        QTest::newRow("host name") << "bench-3.lab" << true << "bench-3.lab";
        QTest::newRow("spaces and accents") << QStringLiteral("Prüfplatz 3") << true
                                            << QStringLiteral("Prüfplatz 3");
        QTest::newRow("slash") << "line/3" << false << "line_3";
        QTest::newRow("wildcards") << "a+b#" << false << "a_b_";
        QTest::newRow("control character") << "a\tb" << false << "a_b";
        QTest::newRow("empty") << "" << false << "station";
        QTest::newRow("too long") << QString(65, 'x') << false << QString(64, 'x');
    }

    void station_names() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QFETCH(QString, from_host);
        QCOMPARE(broker_message::valid_station(name), valid);
        QCOMPARE(broker_message::station_from_host(name), from_host);
        QVERIFY(broker_message::valid_station(broker_message::station_from_host(name)));
    }

    void sample_messages_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("topic_end");
        QTest::newRow("reading") << int(panel_observation::reading) << "current" << 812.4 << "mA"
                                 << "" << QByteArray("reading/current");
        QTest::newRow("state with text")
            << int(panel_observation::state) << "mode" << 1.0 << "" << "Const. \"Power\"\n"
            << QByteArray("state/mode");
        QTest::newRow("state, empty text")
            << int(panel_observation::state) << "alarm" << 0.0 << "" << "" << QByteArray("state/alarm");
        QTest::newRow("set-point") << int(panel_observation::setpoint) << "temperature" << -5.25
                                   << QStringLiteral("°C") << "" << QByteArray("setpoint/temperature");
        QTest::newRow("parameter, not a number")
            << int(panel_observation::parameter) << "23"
            << std::numeric_limits<double>::quiet_NaN() << "" << "" << QByteArray("parameter/23");
        QTest::newRow("key a topic cannot hold")
            << int(panel_observation::reading) << "a/b+#" << 1e-7 << "W" << ""
            << QByteArray("reading/a_b__");
    }

    void sample_messages() {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(QByteArray, topic_end);
        device_sample sample;
        sample.ms = 1741940813589;
        sample.can_id = 3;
        sample.kind = static_cast<panel_observation::kind_t>(kind);
        sample.key = key;
        sample.value = value;
        sample.unit = unit;
        sample.text = text;
        const QByteArray root = broker_message::root(QStringLiteral("bench"));
        QCOMPARE(broker_message::sample_topic(root, sample),
                 QByteArray("lumivox/bench/device/3/") + topic_end);

        record_format::time_writer times;
        QJsonParseError error;
        const QJsonObject payload =
            QJsonDocument::fromJson(broker_message::sample_payload(sample, times), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(QDateTime::fromString(payload.value("t").toString(), Qt::ISODateWithMs)
                     .toMSecsSinceEpoch(),
                 sample.ms);
        if (qIsNaN(value)) {
            QVERIFY(payload.value("v").isNull());
        } else {
            QCOMPARE(payload.value("v").toDouble(), value);
        }
        QCOMPARE(payload.contains("unit"), !unit.isEmpty());
        QCOMPARE(payload.value("unit").toString(), unit);
        QCOMPARE(payload.contains("text"), kind == panel_observation::state);
        QCOMPARE(payload.value("text").toString(), text);
    }

    void retained_payloads() {
        const QJsonArray alarms = QJsonDocument::fromJson(broker_message::alarm_payload(
                                                              "Over \"temp\"; Interlock\\open"))
                                      .array();
        QCOMPARE(alarms, QJsonArray({"Over \"temp\"", "Interlock\\open"}));
        QCOMPARE(QJsonDocument::fromJson(broker_message::alarm_payload("")).array(), QJsonArray());

        const QJsonObject found =
            QJsonDocument::fromJson(broker_message::info_payload("Bench \"1\"", "X-1", 14, true))
                .object();
        QCOMPARE(found, QJsonObject({{"name", "Bench \"1\""},
                                     {"model", "X-1"},
                                     {"type", 14},
                                     {"state", "found"}}));
        const QJsonObject lost =
            QJsonDocument::fromJson(broker_message::info_payload("B", "", -1, false)).object();
        QVERIFY(lost.value("type").isNull());
        QCOMPARE(lost.value("state").toString(), QStringLiteral("lost"));
    }
};

QTEST_GUILESS_MAIN(test_broker_message)
#include "test_broker_message.moc"
