"""What every format relies on: encodings, names, overlays and the output folder."""

from builder.binary import Writer
from builder.output import save
from builder.outline import load_outlines
from sources import PackTest, Reader


class Encodings(PackTest):
    def test_values_become_the_bytes_worked_out_by_hand(self):
        for out, expected in [
            (Writer().i16(-1, 258), "ffff 0102"),
            (Writer().u32(0x80FF0000).i32_little(1), "80ff0000 01000000"),
            (Writer().decimal(1.5, -1, 0.123456), "01 0000000f 00 ffffffff 04 000004d3"),
            (Writer().hundredths(0.29), "0000001d"),
            (Writer().string("", "a币"), "0000 0004 61e5b881"),
        ]:
            self.assertEqual(bytes(out), bytes.fromhex(expected))

    def test_a_number_too_large_for_its_field_is_not_cut_short(self):
        self.assertRaises(ValueError, Writer().i16, 40000)


class Tables(PackTest):
    STEPS = ("clips", "tables", "scene_config", "texts")

    def test_types_are_positions_and_cells_follow_their_kinds(self):
        pack = self.build({
            "clips/a.yaml": "- clip first\n- clip second:\n  - action test/square\n  - action lit test/square",
            "tables/01-prizes.csv": "n:int,l:list,i:image,s:second\n7,1/2,second:lit,=n*2+row\n"})
        self.assertEqual(pack.files["gamedata.bin"], bytes.fromhex(
            "0002 0006" + b"unused".hex() + "0000 0006" + b"prizes".hex() + "0004 00010000 00000000 00020000 00020000"
            "0000  0000  0001 0000 0004 00000007 0003312f32 00010001 0000000e"))

    def test_faults_are_told_with_file_and_line(self):
        for name, text, *fragments in [
            ("tables/00-a.csv", "i:image\ntest/square\ntest/circle\n", "00-a.csv:3", "no drawing 'test/circle'"),
            ("tables/00-a.csv", "t:key\n12\nHello\n", "00-a.csv:3", "no text 'Hello'"),
            ("tables/00-a.csv", "n:int\n1,2\n", "00-a.csv:2", "2 cells"),
            ("tables/00-a.csv", "n:second\n70000\n", "00-a.csv:2", "70000"),
            ("texts/a.csv", "en,cn,kr,jp\nWin %d,a,b %d,c %d\n", "a.csv:2", "%d"),
            ("clips/a.yaml", "- clip a\n- clip a\n", "a.yaml:2", "already declared"),
            ("clips/a.yaml", "- clip a:\n  - action:\n    - test/square spin=1\n", "a.yaml:3", "no option 'spin'"),
            ("clips/a.yaml", "- clip a\n- [\n", "a.yaml:3"),
        ]:
            with self.subTest(text):
                self.assert_refused({name: text}, *fragments)

    def test_a_lenient_build_warns_and_goes_on(self):
        pack = self.build({"tables/00-a.csv": "i:image\nnone:0\n"}, lenient=True)
        self.assertRegex(pack.warnings()[0], "00-a.csv:2: warning: no class 'none'")
        self.assertIn("gamedata.bin", pack.files)

    def test_the_overlay_replaces_names_and_keeps_their_numbers(self):
        pack = self.build({"clips/a.yaml": "- clip a\n- clip b"},
                          {"clips/more.yaml": "- clip c\n- clip a:\n  - action new test/square"})
        config = Reader(pack.files["Scene/scene.config"])
        config.take("4h")
        self.assertEqual([config.take("4b") and config.string() for _ in config.each()], ["a", "b", "c"])
        self.assertEqual(pack.names("class").get("a").actions[0].name, "new")


class Outlines(PackTest):
    def test_pieces_loops_and_formulas_expand(self):
        pack = self.build({"x/a.yaml": """
            - for n in range(2):
              - card c{n} "Level: 1" hue=red wide={n == 1} gap={n/4}
            """, "x/b.yaml": """
            - piece card text= hue=blue wide=false note=:
              - frame gap=8 ...:
                - title "{text}" colour={hue} note={note}
                - if wide:
                  - filler
            """})
        first, second = load_outlines(pack, "x/*.yaml")
        self.assertEqual((first.kind, first.words, first.options, first.where.line), ("frame", ["c0"], {"gap": 0}, 2))
        self.assertEqual([(line.text, line.options) for line in first.children], [("Level: 1", {"colour": "red"})])
        self.assertEqual(([line.kind for line in second.children], second.get("gap")), (["title", "filler"], 0.25))


class Output(PackTest):
    def test_only_changes_are_written_and_only_own_stale_files_removed(self):
        folder = self.folder({"mine.txt": "kept"})
        save({"same": b"1", "changed": b"1", "lost": b"1", "sub/stale": b"1"}, folder)
        untouched = (folder / "same").stat().st_ino
        (folder / "lost").unlink()
        save({"same": b"1", "changed": b"2", "lost": b"1"}, folder)
        found = {path.name: path.read_bytes() for path in folder.rglob("[!.]*") if path.is_file()}
        self.assertEqual(found, {"mine.txt": b"kept", "same": b"1", "changed": b"2", "lost": b"1"})
        self.assertEqual((folder / "same").stat().st_ino, untouched)
