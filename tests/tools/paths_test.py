"""The check of widget paths and window facts, on a small tree of its own."""

import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/lint"))

import paths  # noqa: E402

FILES = {
    "src/app/names/hud.h": """
        namespace pelundo::WinName {
        inline constexpr std::string_view BagWin = "BagWin";
        inline constexpr std::string_view ShareWin = "ShareWin";
        inline constexpr std::string_view StoryWin = "StoryWin";
        inline constexpr std::string_view ChatWin = "ChatWindow";
        }
        """,
    "src/app/contracts/hud.h": """
        namespace pelundo {
        namespace WinName {
        inline constexpr std::string_view BagWin = "BagWin";
        }
        }
        """,
    "src/net/router.cpp": """
        const Groups kGroups = {
            {127, {"BagWin", "StoryWin"}},
            {128, {"ShareWn"}},
        };
        """,
    "src/hud/feature.cpp": """
        void registerHud() { registerWindows<BagWin, LostWin>(); }
        """,
    "src/hud/bag_win.h": """
        class ItemBagCell final : public View {
         public:
          void initData(int count) {
            setText("numLab", count);
            setText("countLab", count);
          }
        };

        class ItemGone final : public View {};

        class BagWin final : public Window<BagWin> {
         private:
          void onCreate() override;
          void showTab(View& box, std::string_view tabPath);
          View& box(std::string_view name);

          Handle<View> infoBox;
        };

        class LostWin final : public Window<LostWin> {};
        """,
    "src/hud/bag_win.cpp": """
        namespace {
        constexpr std::string_view kList = "AnchorCenter/list";
        constexpr std::array kTabs{"tab1", "tab3"};
        }

        void BagWin::onCreate() {
          infoBox = get("AnchorCenter/infoBox")->attach<View>();
          infoBox->setText("nameLab", "Metal");
          infoBox->setText("AnchorCenter/nameLab", "Metal");
          onTap(concat("tab", 3), [] {});
          onTap(concat("tabs", 3), [] {});
          for (const auto name : {"sortBt", "sellBt"}) onTap(name, [] {});
          if (find("redPoint")) return;
          if (find("ItemBagCell/numLab")) return;
          addRow<ItemBagCell>(get(kList), 1);
          addRow<ItemGone>(get(kList));
          showTab(*infoBox, "nameLab");
          showTab(*this, "nameLab");
          Windows::get("Whatever");
          somewhere->setText("anything", 1);
          get<Label>("sortBt")->setText("Sort");
          for (const auto& row : get(kList)->children()) row->setActive("numLab", false);
          for (const auto& row : get(kList)->children()) row->setActive("nameLab", false);
          box("infoBox").setText("nameLab", 1);
          box("infoBox").setText("countLab", 1);
          for (const auto tab : kTabs) setActive(tab, true);
          setText("sortBt", "Sort");
        }

        View& BagWin::box(std::string_view name) { return get("AnchorCenter")->get(name)->ensure<View>(); }

        void BagWin::showTab(View& box, std::string_view tabPath) { box.setActive(tabPath, true); }
        """,
    "tests/journeys/hud/bag.journey": """
        open BagWin
        shot BagWin_sorted
        # shot LostWin
        shot LostWindow
        """,
    "tests/journeys/hud/bag_wording.journey": """
        open BagWin
        shot BagWin
        shot BagWin_sorted
        """,
    "tests/journeys/hud/bag_sold.journey": """
        open BagWin
        shot BagWin-sold
        shot BagWin-sold
        shot BagWin-ru
        shot BagWin-fr-sale
        shot BagWin_sorted-1024x768
        """,
    "tests/journeys/languages.txt": """
        # The journeys that play in every language.
        hud/bag_wording
        """,
    "tests/journeys/sizes.txt": """
        # The journeys that play at other sizes too.
        hud/bag 1024x768 1624x750
        """,
    "tests/journeys/without_shots.txt": """
        # The windows that no shot can show.
        ShareWin it has no class
        BagWin it has none yet
        """,
}

LAYOUTS = {
    "BagWin": {"file": "assets/layouts/hud/BagWin.xml", "line": 2, "kind": "Screen",
               "paths": ["AnchorCenter", "AnchorCenter/infoBox", "AnchorCenter/infoBox/nameLab", "AnchorCenter/list",
                         "tab1", "tab2", "sortBt"],
               "components": {"sortBt": ["Sprite", "Button"], "AnchorCenter/infoBox/nameLab": ["Label"]}},
    "ItemBagCell": {"file": "assets/layouts/hud/BagWin.xml", "line": 9, "kind": "Card", "paths": ["numLab"]},
    "ShareWin": {"file": "assets/layouts/hud/ShareWin.xml", "line": 2, "kind": "Dialog", "paths": []},
    "RelicWin": {"file": "assets/layouts/relic/RelicWin.xml", "line": 2, "kind": "Dialog", "paths": []},
}


class PathsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = Path(cls.folder.name)
        for name, text in FILES.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(textwrap.dedent(text))
        cls.faults, cls.checker = paths.check_tree(root, LAYOUTS)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def assertFault(self, place, *parts):
        found = [fault for fault in self.faults if fault.startswith(place + ": ")]
        self.assertTrue(any(all(part in fault for part in parts) for fault in found),
                        f"no fault at {place} with {parts}; all:\n" + "\n".join(self.faults))

    def test_wrong_paths_name_the_place_and_the_nearest(self):
        self.assertFault("src/hud/bag_win.h:6", 'setText("countLab"): no such node in ItemBagCell; nearest: numLab')
        self.assertFault("src/hud/bag_win.cpp:10", 'setText("AnchorCenter/nameLab"): no such node in BagWin under '
                         "AnchorCenter/infoBox", "nearest: AnchorCenter/infoBox/nameLab")
        self.assertFault("src/hud/bag_win.cpp:12", 'onTap("tabs*")', "nearest: tab2, tab1")
        self.assertFault("src/hud/bag_win.cpp:13", 'onTap("sellBt")')
        self.assertFault("src/hud/bag_win.cpp:14", 'find("redPoint")')
        self.assertFault("src/hud/bag_win.cpp:19", 'showTab("nameLab"): no such node in BagWin;')
        self.assertFault("src/hud/bag_win.cpp:22", 'get<Label>("sortBt"): the node sortBt of BagWin has no Label, '
                         "only Sprite, Button")
        self.assertFault("src/hud/bag_win.cpp:28", 'setText("sortBt"): the node sortBt of BagWin has no Label')
        # A row of the list may be any template; none holds nameLab.
        self.assertFault("src/hud/bag_win.cpp:24", 'setActive("nameLab"): no such node in BagWin under '
                         "AnchorCenter/list/*")
        # A helper's node, and a loop over a list of names.
        self.assertFault("src/hud/bag_win.cpp:26", 'setText("countLab"): no such node in BagWin under '
                         "AnchorCenter/infoBox;")
        self.assertFault("src/hud/bag_win.cpp:27", 'setActive("tab3")')

    def test_paths_that_are_held_or_cannot_be_placed_pass(self):
        path_faults = [fault for fault in self.faults if "no such node" in fault]
        self.assertEqual(len(path_faults), 9, "\n".join(path_faults))
        # Of the calls, only `somewhere->setText` has no known owner; Windows::get is no look-up of a node.
        self.assertEqual([(source.path.name, name) for source, _, name in self.checker.skipped],
                         [("bag_win.cpp", "setText")])

    def test_window_facts(self):
        self.assertFault("src/app/names/hud.h:6", 'WinName::ChatWin stands for "ChatWindow"')
        self.assertFault("src/app/contracts/hud.h:4", "WinName::BagWin is also named in src/app/names/hud.h")
        self.assertFault("src/net/router.cpp:4", '"ShareWn" is no window of app/names/; nearest: ShareWin')
        self.assertFault("src/hud/bag_win.h:21", "window class LostWin is not in app/names/")
        self.assertFault("src/hud/bag_win.h:21", 'window class LostWin has no layout: there is no template "LostWin"')
        self.assertFault("assets/layouts/hud/ShareWin.xml:2", "the window ShareWin has a layout but no class")
        self.assertFault("src/hud/bag_win.cpp:17", "row class ItemGone has no template of its name")
        # A window still to come, and a layout of a feature that registers no windows yet, are no faults.
        self.assertFalse([fault for fault in self.faults if "StoryWin" in fault or "RelicWin" in fault])

    def test_every_window_has_a_shot_or_a_reason(self):
        # Neither a comment nor a shot of a longer name shows LostWin.
        self.assertFault("src/hud/bag_win.h:21", "window class LostWin has no journey shot named after it")
        self.assertFault("tests/journeys/without_shots.txt:3", "ShareWin is no window class")
        self.assertFault("tests/journeys/without_shots.txt:4", "BagWin has a shot now; take it off the list")

    def test_no_two_shots_share_a_file(self):
        # A journey of every language writes its BagWin as BagWin-ru.png too; BagWin-fr-sale is a name of its own. One
        # played at other sizes writes its shots again with each size after the name.
        self.assertFault("tests/journeys/hud/bag_sold.journey:4", "shot BagWin-sold writes BagWin-sold.png, which "
                         "tests/journeys/hud/bag_sold.journey:3 writes too")
        self.assertFault("tests/journeys/hud/bag_wording.journey:3", "shot BagWin writes BagWin-ru.png, which "
                         "tests/journeys/hud/bag_sold.journey:5 writes too")
        self.assertFault("tests/journeys/hud/bag_sold.journey:7", "shot BagWin_sorted-1024x768 writes "
                         "BagWin_sorted-1024x768.png, which tests/journeys/hud/bag.journey:3 writes too")
        self.assertEqual(len([fault for fault in self.faults if "writes too" in fault]), 3, "\n".join(self.faults))


if __name__ == "__main__":
    unittest.main()
