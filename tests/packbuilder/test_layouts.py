"""Where layouts put their controls, and the actions that they run."""

import textwrap
import unittest

from builder.products import read_catalogue
from builder.source import PackError
from builder.steps import tutorials
from builder.ui.bubbles import check_bubbles
from builder.ui.fields import field_values
from builder.ui.form import Form
from sources import PackTest, Reader

TEXTS = {"texts/a.csv": "en,cn,kr,jp\nGo,走,가,出発しましょう\nRun,跑跑跑跑。,달려,走れ\nWalk,走走走。,걷자,歩く\n"
                        "Halt,停停。\\n停停。,서,止まれ\n", "actions/a.yaml": "press: show\nrelease: show"}


class Layouts(PackTest):
    STEPS = ("layouts", "actions", "clips")

    @staticmethod
    def sources(lines):
        return TEXTS | {"layouts/a.yaml": "- form f:\n" + textwrap.indent(textwrap.dedent(lines).strip(), "  ")}

    def blocks(self, lines):
        self.pack = self.build(self.sources(lines))
        return {block.control.name: block for block in Form(self.pack, self.pack.names("form").get("f")).blocks}

    def fields(self, block):
        return {field.name: value for field, value in field_values(self.pack, block.control, False)}

    def test_rectangles(self):
        for lines, expected in [
            ("- box a test/square", (230, 422, 20, 10)),
            ("- box a test/square w=40 pin=bottom-right at=-4,0", (436, 834, 40, 20)),
            ("- row w=200 pad=10:\n  - box size=40\n  - box a size=*x20", (198, 417, 132, 20)),
            ("- column h=100 justify=spread align=left:\n  - box size=60x10\n  - box a size=20", (210, 457, 20, 20)),
            ("- grid cols=2 gap=10:\n  - box size=30\n  - box size=30\n  - box a size=30", (225, 432, 30, 30)),
            ("- column a pad=5,6 gap=4:\n  - box size=30\n  - box size=10\n  - box size=90 pin=top",
             (220, 399, 40, 56)),
        ]:
            control = self.blocks(lines)["a"].control
            self.assertEqual((control.x, control.y, control.width, control.height), expected, lines)

    def test_top_level_controls_follow_the_window_and_lists_are_given_a_holder(self):
        blocks = self.blocks("""
            - box middle
            - row pin=bottom-right:
              - box corner:
                - box inner pin=top
            - list rows size=100 screen=top:
              - hotspot row
            """)
        self.assertEqual({name: (block.father, block.z, block.alignment) for name, block in blocks.items()}, {
            "middle": ("", 1, 2 | 16), "corner": ("", 2, 4 | 32), "inner": ("corner", 1, -1),
            "_rows-holder": ("", 3, 2 | 8), "rows": ("_rows-holder", 1, -1), "row": ("rows", 1, -1)})
        self.assertEqual(self.fields(blocks["row"])["swallow"], 0)

    def test_a_label_shrinks_only_in_the_language_that_needs_it(self):
        fields = self.fields(self.blocks('- label a "Go" font=20 w=100')["a"])
        self.assertEqual((fields["font"], fields["sizes"]), (20, "jp|14"))

    def test_an_endless_enter_action_does_not_keep_a_button_busy(self):
        number = self.fields(self.blocks('- hotspot a enter="forever wait 1"')["a"])["enter"]
        _, step = self.pack.names("action").get(self.pack.names("action").in_order()[number])
        self.assertEqual((step.verb, self.pack.names("action").in_order()[step.values[0]]), ("run", "(forever wait 1)"))

    def test_refusals(self):
        for lines, fragment in [('- label "Stop"', "no text 'Stop'"), ('- label "Go" w=40', "no room for '出発しましょう'"),
                                ('- label "Run" wrap w=62', "more than one character of '跑跑跑跑。'"),
                                ('- label "Walk" wrap w=62', "more than one character of '走走走。'"),
                                ('- label "Go" wrap w=62', "line break between the phrases of '出発しましょう'"),
                                ("- row w=10:\n  - box size=30", "no room for"), ("- box a\n- box a", "already used"),
                                ("- hotspot click=open:shop", "no form 'shop'"),
                                ("- hotspot click=jump", "no action 'jump'"),
                                ("- box a hiden", "unknown flag"), ("- box touch=yes", "none, inside, all"),
                                ("- knob", "no control")]:
            with self.subTest(lines):
                self.assert_refused(self.sources(lines), "a.yaml:", fragment)

    def test_a_tutorial_bubble_keeps_more_than_one_character_on_its_last_line(self):
        # At 22 units a character, a bubble 70 wide holds three to a line.
        for words, refused in [("Run", True), ("Walk", True), ("Go", True), ("Halt", False)]:
            with self.subTest(words):
                files = self.sources("- box hint size=70x40") | {
                    "tutorials/a.yaml": f'- tutorial t number=0:\n  - tap f hint "{words}" bubble=hint'}
                pack = self.build(files)
                tutorials.declare(pack)
                check_bubbles(pack, {"f": Form(pack, pack.names("form").get("f"))})
                if refused:
                    with self.assertRaisesRegex(PackError, "a.yaml:2.*more than one character of"):
                        pack.check()
                else:
                    pack.check()


class Actions(PackTest):
    STEPS = ("actions",)

    def records(self, text):
        reader = Reader(self.build({"actions/a.yaml": text}).files["gameaction.bin"])
        self.assertEqual(len([(reader.string(), [reader.take("h") for _ in reader.each()]) for _ in reader.each()]), 64)
        return reader.data[reader.place:].hex()

    def test_a_script_becomes_its_tree_at_its_number(self):
        self.assertEqual(self.records("a @1: from scale=.5; wait .25 & move-by 1 2,-3 ~sine-out; close-now"),
                         "".join("""
            0002  00 0000
            01 00000000 00000000 00000032 00000032 000000000000 ffffffff 0001
            0000 0000 0002
              0001 0000 0002
                0016 0001 00000019 0000
                0029 0000 0001  0005 0002 00000064 00000002 fffffffd 0000
              002f 0000 0000""".split()))

    def test_refusals(self):
        for text, fragment in [("a: wait", "takes 1"), ("a: b\nb: a", "contains itself"), ("a: (show", "')'"),
                               ("a @3: show\nb @3: hide", "belongs to 'a'"), ("a: show ~wild", "~sine-out")]:
            with self.subTest(text):
                self.assert_refused({"actions/a.yaml": text}, "a.yaml:", fragment)


class Catalogue(unittest.TestCase):
    """The goods that layouts show for a product, as the game's catalogue writes them."""

    def test_rows_of_goods_are_read_with_their_lists_props_and_rules(self):
        text = textwrap.dedent("""\
            constexpr GoodsList TWO_PROPS{prop(PropKind::BOMB, 10), prop(PropKind::SHIELD)};
            goods(SMALL, "small, for 1", 1, {coins(20'000), jewels(5)}),
            goods(PROPS, "props", 6, TWO_PROPS),
            goods(BIG, "big", 12,
                  {plane(FESTIVAL_PLANE), ship(5, 3), ship(7), epicBoxes(2)}),
            Row{.id = OTHER, .goods = {plane(1)}},
            """)
        self.assertEqual(read_catalogue(text, {"BOMB": 3, "SHIELD": 4}), {
            "SMALL": (("coins", 0, 20000), ("jewels", 0, 5)),
            "PROPS": (("prop", 3, 10), ("prop", 4, 1)),
            "BIG": (("plane", 12, 1), ("ship", 5, 3), ("ship", 7, 1), ("epicBoxes", 0, 2)),
        })

    def test_a_list_or_a_name_that_the_catalogue_lacks_is_refused(self):
        for text, fragment in [('goods(A, "a", 1, NO_LIST),', "no list of goods NO_LIST"),
                               ('goods(A, "a", 1, {prop(PropKind::NONE, 1)}),', "PropKind::NONE"),
                               ('goods(A, "a", 1, {gift(1)}),', "no goods are made by 'gift'")]:
            with self.subTest(text), self.assertRaisesRegex(PackError, fragment):
                read_catalogue(text, {"BOMB": 3})
