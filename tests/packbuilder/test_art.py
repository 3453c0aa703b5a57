"""Drawings, their cache and their keyframes."""

import io
import json

import cairo

from builder.art.keyframes import Track
from builder.expression import FUNCTIONS
from sources import BASE, PackTest

RED, BLUE, CLEAR = "ffff0000", "ff0000ff", "00000000"
IMAGE = {"sheets/a.yaml": "- image out.png test/subject"}


def pixels(png, *points):
    """ARGB at points counted from the image's centre."""
    surface = cairo.ImageSurface.create_from_png(io.BytesIO(png))
    words = surface.get_data().cast("I")
    width, height = surface.get_width(), surface.get_height()
    return [f"{words[(y + height // 2) * width + x + width // 2]:08x}" for x, y in points]


class Drawings(PackTest):
    STEPS = ("sheets",)

    def draw(self, body, more=None, cache=None):
        source = "drawing test/subject 40x40\n" + "".join(f"  {line}\n" for line in body.split("\n"))
        return self.build(IMAGE | {"art/a.art": source} | (more or {}), cache=cache).files["out.png"]

    def test_statements_put_paint_where_they_say(self):
        points = (-10, -10), (10, -10), (10, 10)
        for body, expected in [
            ("rect 10,-10 6,6 fill=red", [CLEAR, RED, CLEAR]),
            ("mirror fill=red\n  rect 10,-10 6,6", [RED, RED, CLEAR]),
            ("rect 10,-10 6,6 fill=red rot=90", [CLEAR, CLEAR, RED]),
            ("sym 0,-16 16,-16 16,0 0,0 fill=red\n  rect 10,0 10,40 fill=blue", [RED, BLUE, CLEAR]),
            ("rect 0,0 w,h fill=red\ncircle 10,10 5 fill=white blend=erase", [RED, RED, CLEAR]),
            ("rect 0,0 16,16 fill=red outline=blue,7", [BLUE] * 3),
            ("use test/square at=10,10 hue=blue fit=8", [CLEAR, CLEAR, BLUE]),
            ("for i in range(2)\n  if i\n    rect 10,10 6,6 fill=red\n  else\n    rect -10,-10 6,6 fill=blue",
             [BLUE, CLEAR, RED]),
        ]:
            with self.subTest(body):
                self.assertEqual(pixels(self.draw(body), *points), expected)

    def test_relief_is_lit_from_above_however_the_shape_lies_and_shades_only_what_is_there(self):
        for placing in ("", "rot=180", "scale=-1,1", "scale=1,-1"):
            with self.subTest(placing):
                png = self.draw(f"rect 10,0 20,40 fill=blue\nrect 0,0 20,20 fill=red relief=2 {placing}")
                top, middle, bottom, on_blue, on_nothing = pixels(png, (0, -10), (0, 0), (0, 9), (4, 12), (-4, 12))
                self.assertEqual([middle, on_nothing], [RED, CLEAR])
                self.assertGreater(top, RED)
                self.assertLess(bottom, RED)
                self.assertLess(int(on_blue[-2:], 16), 200)

    def test_the_cache_notices_changes_to_parts_and_colours(self):
        cache, palette = self.folder(), BASE["art/palette.art"]
        for body in ("use test/square", "let part='test/'+'square'\nuse part"):
            for changed, expected in [(palette, RED), (palette.replace("hue=red", "hue=blue"), BLUE),
                                      (palette.replace("#f00", "#0f0"), "ff00ff00"), (palette, RED)]:
                self.assertEqual(pixels(self.draw(body, {"art/palette.art": changed}, cache), (0, 0)), [expected])

    def test_faults_name_their_line_even_when_another_process_paints(self):
        for line, fragment in [("rect 0,0 4,4 fill=mauve", "a.art:2: error: name 'mauve'"),
                               ("use test/square shade=1", "no parameter 'shade'"),
                               ("use test/subject", "without end"),
                               ("use test/nothing", "no drawing 'test/nothing'"),
                               ("use 'test/'+'nothing'", "a.art:2: error: no drawing 'test/nothing'")]:
            with self.subTest(line):
                self.assert_refused({"sheets/a.yaml": "- image a.png test/subject\n- image b.png test/square",
                                     "art/a.art": f"drawing test/subject 8x8\n  {line}"}, fragment)

    def test_a_list_for_the_planes_or_the_wingmen_has_one_entry_for_each(self):
        for name, craft in [("PLANE_HUES", "planes"), ("WINGMAN_HUES", "wingmen")]:
            with self.subTest(name):
                art = f"let {name}=[red]\ndrawing test/subject 8x8\n  rect 0,0 4,4 fill=red"
                self.assert_refused({"sheets/a.yaml": "- image a.png test/subject", "art/a.art": art},
                                    f"a.art:1: error: '{name}' must have one entry for each of the", craft)


class Keyframes(PackTest):
    STEPS = ("clips", "skeletons", "scene_config", "texts")

    def test_tracks(self):
        for written, moment, expected in [("5", 0.7, 5), ("0>10>0", 0.25, 5), ("0>10@.2", 0.9, 10), ("2@.5>4", 0.1, 2),
                                          ("0>8@.6>4>0", 0.8, 4), ("0>8~in", 0.5, 2), ("0>8~step", 0.99, 0)]:
            self.assertAlmostEqual(Track(written, FUNCTIONS).at(moment), expected, msg=written)

    def test_a_full_turn_has_keys_less_than_half_a_turn_apart(self):
        source = "- skeleton a:\n  - action spin time=2:\n    - test/square name=b rot=0>720"
        pack = self.build({"skeletons/a.yaml": source})
        keys = json.loads(pack.files["EFFECT/a.json"])["animations"]["spin"]["bones"]["b"]["rotate"]
        self.assertEqual((keys[-1]["time"], keys[-1]["angle"]), (2, -720))
        self.assertTrue(all(0 < a["angle"] - b["angle"] < 180 for a, b in zip(keys, keys[1:])))

    def test_small_pictures_are_drawn_for_the_largest_window_in_even_whole_design_units(self):
        for size, pixels_wide, pixels_high in [("8x8", 12, 12), ("10x6", 18, 12), ("2x1", 6, 6)]:
            with self.subTest(size):
                pack = self.build({"art/a.art": f"drawing test/small {size}\n  rect 0,0 w,h fill=red",
                                   "skeletons/a.yaml": "- skeleton s:\n  - action test/small"})
                self.assertIn(f"size: {pixels_wide}, {pixels_high}", pack.files["EFFECT/s.atlas"].decode())
                picture = json.loads(pack.files["EFFECT/s.json"])["skins"]["default"]["root.0"]["picture0"]
                self.assertEqual((picture["width"], picture["height"]), (pixels_wide / 1.5, pixels_high / 1.5))

    def test_a_localised_drawing_gets_images_and_skins_for_each_language(self):
        pack = self.build({"art/a.art": "drawing test/word 8x8\n  rect 0,0 w,h fill=(blue if lang=='kr' else red)",
                           "clips/a.yaml": "- clip c:\n  - action test/word",
                           "skeletons/a.yaml": "- skeleton s:\n  - action test/word"})
        self.assertEqual([pixels(pack.files[f"vfs/c{suffix}.png"], (0, 0)) for suffix in ("", "-kr")], [[RED], [BLUE]])
        self.assertIn(b"vfs/c-kr.png", pack.files["i18n/i18n.bin"])
        self.assertEqual(list(json.loads(pack.files["EFFECT/s.json"])["skins"]), ["default", "en", "cn", "kr", "jp"])
