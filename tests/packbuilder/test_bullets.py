"""The bullet files and the AI file."""

from sources import PackTest

SHOT = "- shot dot test/square box=4x2\n"


def text(value):
    return f"{len(value):04x}{value.encode().hex()}"


class Bullets(PackTest):
    STEPS = ("clips", "bullets", "sheets", "tables")

    def test_a_group_and_its_ai_become_the_bytes_worked_out_by_hand(self):
        pack = self.build({"bullets/a.yaml": SHOT + """\
- group g turns:
  - hull hp=5
  - gun nose shot=dot at=3,-16 dormant
  - script:
    - when "y<400 then heading+=1.5~30"
  - state s open:
    - when "entered or hp<=50 then wake=nose else go=s"
"""})
        script = "0002 0002" + text("400") + "ffff 0000" + text("0") + "0000 0003 0001" + text("1.5") + "001e 0002 0000"
        gun = text("dot-0") + "0010 0003" + text("true") + text("true") + text("false") + "0000"
        hull = text("hull-1") + "0000 0000" + text("true") + text("false") + text("true") + "0000"
        self.assertEqual(pack.files["Scene/bulletGroups.bin"], bytes.fromhex(
            "0001" + text("g") + "0001 0000 0000 0001" + script + "0002" + gun + hull + "0000 0000"))
        self.assertTrue(pack.files["AIData.bin"].endswith(bytes.fromhex(
            "0001" + text("g") + "0001" + text("s") + "0001 0002 0001 0001"
            "01 0001  00 0008 00000032  0007 00000000  0000" + text("s"))))

    def test_faults_are_told_with_file_and_line(self):
        for line, *fragments in [
            ("- gun shot=dash", "a.yaml:4", "no shot 'dash'"),
            ("- gun shot=dot ends=puff", "a.yaml:4", "no charge 'puff'"),
            ("- gun shot=dot sped=3", "a.yaml:4", "no option 'sped'"),
            ("- gun shot=dot damage=40000", "a.yaml:4", "40000"),
            ("- gun nose shot=dot homing", "a.yaml:4", "homing"),
            ("- hull", "a.yaml:2", "exactly one hull"),
            ("- arms3 L=1", "a.yaml:4", "no piece 'arms3' for group 'g'"),
            ('- script:\n    - when "frame=1 then wake=nose"', "a.yaml:5", "nose"),
            ('- script:\n    - when "x>1 y>1 var=0 then x=0"', "a.yaml:5", "at most 2"),
            ('- script:\n    - when "frame=1 then x+=5"', "a.yaml:5", "needs a time"),
            ('- state s:\n    - when "entered then go=t"', "a.yaml:5", "go=t"),
        ]:
            with self.subTest(line):
                self.assert_refused({"bullets/a.yaml": f"{SHOT}- group g:\n  - hull\n  {line}\n"}, *fragments)
