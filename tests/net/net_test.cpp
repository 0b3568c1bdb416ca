/*
 * Drives the static Net client over real loopback sockets and compares the exact bytes that go out
 * and the frames that come in. The fixture's hooks record what Net::poll hands over, so a test
 * writes raw bytes at the server's end, waits in awaitFrames, then looks at queued and bodies.
 * What the client sends is read back by everythingSent, which returns only after the client's end
 * has closed. Net and Common are shared by the whole process, so each fixture sets them up anew.
 * The last tests take Socket and Net::recv alone.
 */
#include "net/net.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/frame.h"
#include "net/socket.h"
#include "protocol/103_buildings.h"
#include "protocol/122_guild.h"
#include "support/log.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using testing::ElementsAre;

Bytes hex(std::string_view spaced) { return fromHex(replaceAll(spaced, " ", "")); }

/// The client's connection, with the test at the server's end of a real socket.
class Connection : public testing::Test {
 protected:
  Connection() {
    Net::hooks = {
        .isOpen = [this](std::string_view window) { return window == openWindow; },
        .queue =
            [this](std::string_view receiver, ServerData frame) {
              // Receiver and id become one string, as "Main 20000"; entry i here and entry i of
              // bodies belong to the same frame.
              queued.push_back(concat(receiver, " ", frame.HeadData));
              bodies.push_back(std::move(frame.data));
            },
        .showWaitConnectWin = [this] { ++reconnectWindows; },
    };
    Common::serverIp = "127.0.0.1";
    Common::serverPort = listener.localPort();
    Common::JumpIp = "";
    connect();
  }

  ~Connection() override {
    // The hooks hold this, so the connection and the hooks both have to go before the fixture's
    // members do.
    Net::reset();
    Net::hooks = {};
  }

  // A function of its own because ASSERT_TRUE returns from where it stands, which a constructor
  // does not allow. The accept can follow the connect in one thread, as the system completes the
  // handshake for a listening socket.
  void connect() {
    Net::reset();
    queued.clear();
    bodies.clear();
    ASSERT_TRUE(Net::connect());
    server = listener.accept();
  }

  // Waits for at least count frames, not exactly that many, and a dropped frame does not count;
  // the tests therefore compare the whole of queued afterwards.
  void awaitFrames(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (; queued.size() < count; std::this_thread::yield()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      Net::poll();
    }
  }

  /// All that the client has written, once it has closed its end.
  Bytes everythingSent() {
    Bytes all;
    Bytes buffer(65536);
    while (const std::size_t count = server.read(buffer)) all.insert(all.end(), buffer.data(), buffer.data() + count);
    return all;
  }

  Socket listener = Socket::listen();
  Socket server;
  LogCapture log;
  std::string openWindow = "CityWin";
  std::vector<std::string> queued;
  std::vector<Bytes> bodies;
  int reconnectWindows = 0;
};

TEST_F(Connection, SendsLiteralFrames) {
  Net::send(send_build_up{.build_id = 5});
  Net::send(send_get_build_list{});
  Net::send(13888);
  // The head is little-endian and the id in the body big-endian: 12203 is 0x2fab and goes out as
  // ab 2f, while 0x0302 stays 03 02. The length counts the 7 bytes of the head too, so 3 bytes of
  // body give 0a.
  Net::send(12203, send_build_up{.build_id = 0x0302});
  Net::closeSocket();
  EXPECT_EQ(everythingSent(),
            hex("0a000000 00 3f28 000501  07000000 00 3e28  07000000 00 4036  0a000000 00 ab2f 030201"));
  EXPECT_EQ(Net::sendNum, 0);
}

TEST_F(Connection, SendsAFrameFarLargerThanItsBuffer) {
  Bytes sent;
  // Reading has to run beside the send: 360,011 bytes may not fit the socket's buffers, and a
  // blocking write would then wait for a reader that has not started.
  std::thread reader([&] { sent = everythingSent(); });
  Net::send(send_delete_discuss_info{.id_list = std::vector(60000, 7)});
  Net::closeSocket();
  reader.join();
  EXPECT_EQ(sent.size(), 7U + 4 + 60000 * 6);
}

TEST_F(Connection, ReassemblesFramesSplitAtEveryByte) {
  const Bytes stream = hex("0a000000 00 214e 030201  07000000 00 224e  08000000 00 234e 01");
  // The stream has 25 bytes, so 26 cuts; at both ends one of the two pieces is empty.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    // The frame in front shows when the first piece has been read.
    Bytes first = hex("07000000 00 204e");
    first.insert(first.end(), stream.data(), stream.data() + cut);
    server.write(first);
    awaitFrames(1);
    server.write(ByteView(stream).subspan(cut));
    awaitFrames(4);
    // The exchange also empties the list, so that the next round's awaitFrames counts from zero
    // again.
    EXPECT_THAT(std::exchange(queued, {}), ElementsAre("Main 20000", "Main 20001", "Main 20002", "Main 20003")) << cut;
    EXPECT_THAT(std::exchange(bodies, {}), ElementsAre(Bytes(), hex("010203"), Bytes(), hex("01"))) << cut;
  }
}

TEST_F(Connection, ReceivesBurstsHugeFramesAndGzip) {
  Bytes huge(2'000'000 - kFrameHeadLength, 0x55);
  huge.front() = 1;
  Bytes stream = GetObjBety(20007, huge);
  // The body is the counter's low byte, so it starts again at 0 after 255; the check below wraps
  // in the same way.
  for (int i = 0; i < 5000; ++i) std::ranges::copy(GetObjBety(20006, {std::uint8_t(i)}), std::back_inserter(stream));
  server.write(stream);
  // "ab cd" as a stored gzip block, under the flag 2.
  server.write(hex("20000000 02 274e  1f8b08000000000000ff 010200fdff abcd d0c9ffe9 02000000"));
  awaitFrames(5002);
  EXPECT_TRUE(bodies.front() == huge);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(bodies[i + 1], Bytes{std::uint8_t(i)});
  // Under this flag the unpacked ab cd arrives as cd ab.
  EXPECT_EQ(bodies.back(), hex("cdab"));
}

TEST_F(Connection, WhateverEndsTheReceivingClosesTheConnection) {
  const std::pair<const char*, Bytes> endings[] = {
      {"close in mid-frame", hex("0a000000 00 214e 03")},
      {"length below the head", hex("05000000 00 214e")},
      {"negative length", hex("ffffffff 00 214e")},
      {"length above the bound", hex("01000004 00 214e")},
      {"bad gzip", hex("09000000 01 214e abcd")},
      {"unpacks above the bound", GetObjBety(20001, Bytes(kMaxFrameLength + 1), Packing::Gzip)},
  };
  for (const auto& [name, bytes] : endings) {
    SCOPED_TRACE(name);
    connect();
    server.write(hex("07000000 00 264e"));
    server.write(bytes);
    // This frame announces 10 bytes and brings 8, so the client would go on waiting; the other
    // endings are refused while the server's end is still open.
    if (name == endings[0].first) server.shutDown();
    awaitFrames(2);
    // The sound frame before the fault is still delivered. The server never wrote 20022: the
    // client queues it itself when receiving ends.
    EXPECT_THAT(queued, ElementsAre("Main 20006", "Main 20022"));
    EXPECT_FALSE(Net::isConnected());
    EXPECT_EQ(everythingSent(), Bytes());
  }
}

TEST_F(Connection, DropsFramesOfClosedWindows) {
  // 0x2710 is 10000, which has no receiver while CityWin alone is open. Frames keep their order,
  // so once 10302 is there, the first has already been passed over.
  server.write(hex("07000000 00 1027  07000000 00 3e28"));
  awaitFrames(1);
  EXPECT_THAT(queued, ElementsAre("CityWin 10302"));
}

TEST_F(Connection, TheEndOfAReplacedConnectionLeavesTheNewOneAlone) {
  // No Net::reset here, unlike in connect(), so the old connection's end is still reported, ahead
  // of the new one's frame.
  ASSERT_TRUE(Net::reconnect());
  server = listener.accept();
  server.write(hex("07000000 00 264e"));
  awaitFrames(2);
  EXPECT_THAT(queued, ElementsAre("Main 20022", "Main 20006"));
  EXPECT_TRUE(Net::isConnected());
}

TEST_F(Connection, FallsBackOnTheJumpAddress) {
  // The temporary listener closes at the end of this statement, which leaves a port where nobody
  // listens.
  Common::serverPort = Socket::listen().localPort();
  EXPECT_FALSE(Net::connect());
  Common::JumpIp = "127.0.0.1";
  Common::JumpPort = listener.localPort();
  EXPECT_FALSE(Net::reconnect());
  EXPECT_TRUE(Net::connect());
  EXPECT_EQ(Common::serverPort, listener.localPort());
}

TEST_F(Connection, ReachesAnIpv6Server) {
  try {
    listener = Socket::listen("::1");
  } catch (const std::system_error&) {
    GTEST_SKIP() << "no IPv6 loopback";
  }
  Common::serverIp = "::1";
  Common::serverPort = listener.localPort();
  connect();
  // Equal ports prove that the accepted socket is the client's own connection.
  EXPECT_EQ(server.peerPort(), Net::traffic().localPort);
}

TEST_F(Connection, OnlyARequestWithABodyOpensTheReconnectWindow) {
  Net::closeSocket();
  Net::sendNum = 5;
  Net::send(send_get_build_list{});
  EXPECT_EQ(std::tuple(Net::sendNum, reconnectWindows, log.text()), std::tuple(0, 0, ""));
  Net::send(send_build_up{});
  EXPECT_EQ(std::tuple(Net::sendNum, reconnectWindows, log.text()), std::tuple(0, 1, "No Socket\n"));
}

TEST_F(Connection, SendsNothingAboveTheGuardOrWhenEncodingFails) {
  Net::sendNum = 31;
  Net::send(send_get_build_list{});
  Net::send(send_build_up{});
  Net::sendNum = 30;
  // One character more than a 16-bit length can count.
  Net::send(send_discuss_user_info{.info = std::string(65536, 'x')});
  // Nothing here closes the socket explicitly, so this read ends only because the client has
  // closed it.
  EXPECT_EQ(everythingSent(), Bytes());
  EXPECT_EQ(std::tuple(Net::sendNum, reconnectWindows, log.text()), std::tuple(0, 1, "SocketError\n"));
}

TEST(Sockets, WritingToAClosedPeerThrowsAndRaisesNoSignal) {
  const Socket listener = Socket::listen();
  const Socket client = Socket::connect("127.0.0.1", listener.localPort());
  // The accepted socket is discarded and so closed at once. A small first write could still be
  // taken by the system's buffer, hence the 10 MB; the second write meets a connection already
  // known to be broken, where SIGPIPE would by default end the process.
  listener.accept();
  EXPECT_THROW(client.write(Bytes(10'000'000)), std::system_error);
  EXPECT_THROW(client.write(Bytes(1)), std::system_error);
}

TEST(Replies, ABrokenBodyIsLoggedUnlessItMayHoldASecret) {
  const LogCapture log;
  EXPECT_FALSE(Net::recv({kConnectionClosed}));
  for (const MessageId id : {10302, 14602, 20034, 20041}) EXPECT_FALSE(Net::recv({id, hex("01 01 05")}));
  EXPECT_EQ(log.text(), "10302[1,1,5]\n14602 (3 bytes)\n20034 (3 bytes)\n20041 (3 bytes)\n");
}

TEST(Replies, OnlyTheStartOfALongBrokenBodyIsLogged) {
  const LogCapture log;
  Bytes body = hex("01 ff ff");
  body.resize(50'000);
  EXPECT_FALSE(Net::recv({10302, body}));
  std::string expected = "10302[1,255,255";
  // The 3 bytes given and 61 zeros make the 64 that are shown before the dots.
  for (int zeros = 0; zeros < 61; ++zeros) expected += ",0";
  EXPECT_EQ(log.text(), expected + ",...] (50000 bytes)\n");
}

}  // namespace
}  // namespace pelundo
