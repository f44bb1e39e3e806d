#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/platform/MappedFile.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "support/TestMain.h"

using namespace engine;

TEST(Cipher, OpensOnlyWhatItSealedUntouched) {
    const Cipher cipher("password");
    for (const std::string& plain : {std::string(), std::string("存档\0end", 10)}) {
        const std::string sealed = cipher.Seal(plain);
        EXPECT_EQ(Cipher("password").Open(sealed), plain);
        EXPECT_NE(cipher.Seal(plain), sealed);
        EXPECT_FALSE(Cipher("other").Open(sealed));
        for (size_t i = 0; i < sealed.size(); ++i) {
            std::string changed = sealed;
            changed[i] ^= 1;
            EXPECT_FALSE(cipher.Open(changed));
            EXPECT_FALSE(cipher.Open(sealed.substr(0, i)));
        }
    }
}

TEST(Files, AWriteReplacesTheFileOrThrowsAndLeavesNoLitter) {
    const TempFolder folder;
    WriteFileAtomically(folder.path / "save", "a long first text");
    WriteFileAtomically(folder.path / "save", "second");
    EXPECT_EQ(ReadFile(folder.path / "save"), "second");
    folder.Write("taken/inner", "");
    EXPECT_THROW(WriteFileAtomically(folder.path / "taken", "x"), std::system_error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

TEST(Files, ALockHasOneHolderAtATime) {
    const TempFolder folder;
    {
        const FileLock first(folder.path / "lock");
        EXPECT_TRUE(first.IsHeld());
        EXPECT_FALSE(FileLock(folder.path / "lock").IsHeld());
    }
    EXPECT_TRUE(FileLock(folder.path / "lock").IsHeld());
}

TEST(MappedFile, ShowsTheWholeFileAndNothingForOneThatCannotBeRead) {
    const TempFolder folder;
    folder.Write("face", std::string("字形\0end", 10));
    folder.Write("empty", "");
    const MappedFile face(folder.path / "face");
    const auto bytes = face.Contents();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), std::string("字形\0end", 10));
    for (const char* name : {"empty", "missing", "."})
        EXPECT_TRUE(MappedFile(folder.path / name).Contents().empty()) << name;
}

TEST(Platform, OpensOnlyWebAddresses) {
    EXPECT_TRUE(Platform::OpenUrl("https://example.com/a?b=c"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(Platform::OpenUrl(url)) << url;
    }
}

TEST(Application, AnnouncesQuittingWhileTheWorldIsWhole) {
    int announcements = 0;
    {
        const Application app({.headless = true});
        Platform::Quitting().Add({Node::Create("Saver"), [&] { ++announcements; }});
    }
    EXPECT_EQ(announcements, 1);
    EXPECT_THROW(Application({.headless = true, .assetFolder = "/no/such/folder"}), std::runtime_error);
}

TEST(AudioSource, IsSilentWhileDisabledAndResumesWhenEnabled) {
    const World world;
    const AudioClip tune{"tune"};
    const auto source = Node::Create("Music")->Add<AudioSource>();
    int heard = 0;
    AudioSource::Played().Add({source, [&](const AudioClip&, float) { ++heard; }});
    source->SetEnabled(false);
    source->SetClip(&tune);
    source->Play();
    source->PlayOneShot(&tune);
    EXPECT_EQ(heard, 0);
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}
