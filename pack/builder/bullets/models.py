"""The records of Scene/bulletParticals.bin and Scene/bulletGroups.bin. Times are frames, angles clockwise degrees."""

from typing import NamedTuple

from ..binary import Writer

CONDITION_SLOTS = 2
NONE = -1


def _decimal(value):
    return f"{value:.4f}".rstrip("0").rstrip(".")


def _listed(values):
    return ";".join(map(str, values))


class Emitter(NamedTuple):
    """One emitter model. The random numbers are texts such as "12" or "12+3"; `speed` counts tenths."""

    animation: str = ""
    action: int = NONE
    first_delay: int = 1
    life_or_hp: int = 0
    flags: int = 0
    kind: int = 0
    image: str = ""
    death_effects: tuple = ()
    attack: int = 0
    offset_angle: int = 0
    start_distance: int = 0
    fan_count: str = "1"
    angle: str = "0"
    fan_range: str = "0"
    waves: int = 0
    wave_interval: str = "1"
    shots_per_wave: str = "1"
    shot_interval: str = "1"
    image_info: int = 0
    bullet_life: str = "-1"
    speed: str = "0"
    target_speed: float = 0
    plane_pause: int = 0
    speed_interval: int = 0
    speed_step: float = 0
    scale: tuple = (1, 1)
    colour: int = 0xFFFFFFFF
    effect_mask: int = 0
    death_sound: str = ""
    fire_action: int = NONE
    muzzle_action: int = NONE
    fire_sound: tuple = ()

    def write(self, out):
        out.string(self.animation).i16(self.action, self.first_delay).i32(self.life_or_hp).string("")
        out.i16(self.flags, self.kind).string(self.image, _listed(self.death_effects))
        out.i16(self.attack).u16(self.offset_angle).i16(self.start_distance)
        out.string(self.fan_count, self.angle, self.fan_range).i16(self.waves)
        out.string(self.wave_interval, self.shots_per_wave, self.shot_interval).i16(self.image_info)
        out.string(self.bullet_life, self.speed)
        out.i16(round(self.target_speed * 10), self.plane_pause, self.speed_interval, round(self.speed_step * 10))
        out.string(*map(_decimal, self.scale)).u32(self.colour, self.effect_mask).string(self.death_sound)
        return out.i16(self.fire_action, 0, self.muzzle_action).string(_listed(self.fire_sound))


class Script(NamedTuple):
    """`conditions` are (property, comparison, value)."""

    conditions: tuple
    prop: int
    mode: int
    value: float
    frames: int
    easing: int

    def write(self, out):
        for prop, comparison, value in (self.conditions + ((NONE, 0, 0),) * CONDITION_SLOTS)[:CONDITION_SLOTS]:
            out.i16(prop, comparison).string(_decimal(value))
        out.i16(0, self.prop, self.mode).string(_decimal(self.value)).i16(self.frames, self.easing, 0)


def _write_script_groups(out, groups):
    for scripts in out.counted(groups):
        out.i16(0, 0)
        for script in out.counted(scripts):
            script.write(out)


class Entry(NamedTuple):
    """An emitter's place in a group."""

    emitter: str
    x: int
    y: int
    movable: bool
    dormant: bool
    main: bool
    script_groups: list

    def write(self, out):
        out.string(self.emitter).i16(self.x, self.y)
        out.string(*(str(flag).lower() for flag in (self.movable, self.dormant, self.main)))
        _write_script_groups(out, self.script_groups)


def group_record(name, script_groups, entries, death_effects, death_sound):
    out = Writer().string(name)
    _write_script_groups(out, script_groups)
    for entry in out.counted(entries):
        entry.write(out)
    return out.string(_listed(death_effects), death_sound)
