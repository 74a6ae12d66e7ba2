"""How Zev and Zidudi move: the clips of their skeletons (make_skins.py writes them
into the skeletons) and their animator controllers (bools only: "run", "drive",
"cant_do", "back", "keep_l", "keep_r", "registration", "show_start", "win", "lose").

The heroes' skeleton has one bone per arm (arm_l in front, at -x; arm_r behind); the
slot "hair_cover" shows the hair region over the whole head when the hero turns his
back, and "lips_sad" is the lips turned over.
"""
from clips import Clip

RUN = {"Zev": "Zev_run", "Zidudi": "Zidudi_Run"}
FACE = ["eyes", "brows", "lips", "glasses"]


def extra_slots():
    """(slot, bone, after which slot, {attachment: (region, x px, y px, width px, height px)}) in figure pixels."""
    return [("hair_cover", "head", "hair", {"hair_cover": ("hair", 0, 264, 136, 124)})]


def extra_attachments():
    """More attachments of existing slots: slot -> {name: (region, flip vertically)}."""
    return {"lips": {"lips_sad": ("lips", True)}}


def keep_arms(c, left, right, bob=True):
    """Arms held out at chest height, carrying what the hands hold."""
    if left:
        c.rot("arm_l", (0, -46), (c.duration / 2, -42), (c.duration, -46)) if bob else c.rot("arm_l", (0, -46))
    if right:
        c.rot("arm_r", (0, 46), (c.duration / 2, 42), (c.duration, 46)) if bob else c.rot("arm_r", (0, 46))
    return c


def idle(d=2.0):
    c = Clip("idle", d)
    c.scale("body", (0, 1, 1), (d / 2, 1, 1.02), (d, 1, 1))
    c.move("head", (0, 0, 0), (d / 2, 0, 2), (d, 0, 0))
    c.rot("arm_l", (0, 0), (d / 2, 3), (d, 0)).rot("arm_r", (0, 0), (d / 2, -3), (d, 0))
    return c


def run(name, d=0.5, swing=22, bob=7):
    c = Clip(name, d)
    h, q = d / 2, d / 4
    c.move("root", (0, 0, 0), (q, 0, bob), (h, 0, 0), (h + q, 0, bob), (d, 0, 0))
    c.rot("leg_l", (0, swing), (h, -swing), (d, swing)).rot("leg_r", (0, -swing), (h, swing), (d, -swing))
    c.rot("arm_l", (0, -18), (h, 18), (d, -18)).rot("arm_r", (0, 18), (h, -18), (d, 18))
    c.rot("body", (0, -3)).rot("head", (0, 1), (h, -1), (d, 1))
    return c


def hero_clips(char):
    clips = [idle(), run("walk", 0.8, 18, 6)]
    runner = run(RUN[char])
    clips.append(runner)
    base_idle = idle()
    for tag, left, right in (("l", True, False), ("r", False, True), ("lr", True, True)):
        clips.append(keep_arms(Clip(f"idle_keep_{tag}", 2.0).take(base_idle), left, right))
        clips.append(keep_arms(Clip(f"run_keep_{tag}", runner.duration).take(runner), left, right, bob=False))

    work = Clip("working", 0.8)
    work.show("hair_cover", (0, "hair_cover"))
    for slot in FACE:
        work.show(slot, (0, None))
    work.rot("arm_l", (0, -24), (0.2, -44), (0.4, -24), (0.8, -24)).rot("arm_r", (0, 24), (0.4, 24), (0.6, 44), (0.8, 24))
    work.rot("body", (0, 0), (0.2, 2), (0.6, -2), (0.8, 0)).rot("head", (0, 0), (0.4, 3), (0.8, 0))
    clips.append(work)

    cant = Clip("cant_do", 0.77)
    cant.rot("arm_l", (0, 0), (0.2, -62), (0.55, -62), (0.77, 0)).rot("arm_r", (0, 0), (0.2, 62), (0.55, 62), (0.77, 0))
    cant.rot("head", (0, 0), (0.2, 8), (0.38, -8), (0.55, 8), (0.77, 0))
    cant.move("body", (0, 0, 0), (0.2, 0, 6), (0.55, 0, 6), (0.77, 0, 0))
    cant.show("lips", (0, "lips_sad"))
    clips.append(cant)

    win = Clip("win", 0.8)
    win.move("root", (0, 0, 0), (0.1, 0, -6), (0.3, 0, 44), (0.55, 0, 0), (0.8, 0, 0))
    win.rot("arm_l", (0, -150), (0.3, -170), (0.55, -150), (0.8, -150)).rot("arm_r", (0, 150), (0.3, 170), (0.55, 150), (0.8, 150))
    win.rot("leg_l", (0, 0), (0.3, -12), (0.55, 0)).rot("leg_r", (0, 0), (0.3, 12), (0.55, 0))
    win.rot("head", (0, -4), (0.4, 4), (0.8, -4))
    clips.append(win)

    lose = Clip("lose", 2.0)
    lose.rot("head", (0, 12), (1.0, 16), (2.0, 12)).move("head", (0, 0, -10))
    lose.scale("body", (0, 1, 0.95), (1.0, 1, 0.93), (2.0, 1, 0.95))
    lose.rot("arm_l", (0, 4)).rot("arm_r", (0, -4)).rot("body", (0, 0), (1.0, 2), (2.0, 0))
    lose.show("lips", (0, "lips_sad"))
    clips.append(lose)

    if char == "Zev":
        drive = Clip("drive", 1.0)
        drive.move("root", (0, 0, -40), (0.25, 0, -37), (0.5, 0, -40), (0.75, 0, -38), (1.0, 0, -40))
        drive.scale("leg_l", (0, 1, 0.55)).scale("leg_r", (0, 1, 0.55))
        drive.move("leg_l", (0, 0, 40)).move("leg_r", (0, 0, 40))
        drive.rot("arm_l", (0, -38), (0.5, -34), (1.0, -38)).rot("arm_r", (0, 38), (0.5, 34), (1.0, 38))
        clips.append(drive)
    else:
        reg = Clip("registration", 0.6)
        reg.rot("arm_l", (0, -30), (0.15, -40), (0.3, -30), (0.6, -30)).rot("arm_r", (0, 30), (0.3, 30), (0.45, 40), (0.6, 30))
        reg.rot("head", (0, 4), (0.3, 6), (0.6, 4)).move("head", (0, 0, -2))
        clips.append(reg)
        show = Clip("show_start", 1.0)
        show.rot("arm_l", (0, -20), (0.3, -120), (0.7, -110), (1.0, -120)).rot("arm_r", (0, 20), (0.3, 120), (0.7, 110), (1.0, 120))
        show.move("root", (0, 0, 0), (0.3, 0, 14), (0.5, 0, 0), (1.0, 0, 0)).rot("head", (0, 0), (0.5, 5), (1.0, 0))
        clips.append(show)
    return clips


# --- Controllers

def cond(parameter, mode):
    return {"parameter": parameter, "mode": mode}


def hero_controller(char):
    zev = char == "Zev"
    bools = ["run", "cant_do", "back", "win", "lose"] + (["drive", "keep_l", "keep_r"] if zev else ["registration", "show_start"])
    # Highest first: the state shown is that of the first bool on, else idle.
    order = [("win", "Win", "win", 0.8), ("lose", "Lose", "lose", 2.0), ("cant_do", "CantDo", "cant_do", 0.77),
             ("back", "Back", "working", 0.8)]
    if zev:
        order.append(("drive", "Drive", "drive", 1.0))
    else:
        order += [("registration", "Registration", "registration", 0.6), ("show_start", "ShowStart", "show_start", 1.0)]
    order.append(("run", "Run", RUN[char], 0.5))
    states, transitions = [], []
    higher = []
    for parameter, state, clip, duration in order:
        conditions = [cond(p, "ifNot") for p in higher] + [cond(parameter, "if")]
        if parameter == "run" and zev:
            for tag, l, r in (("", False, False), ("KeepL", True, False), ("KeepR", False, True), ("KeepLR", True, True)):
                name = state + tag
                clip_name = clip if not tag else "run_keep_" + {"KeepL": "l", "KeepR": "r", "KeepLR": "lr"}[tag]
                states.append({"name": name, "animation": clip_name, "loop": True, "duration": duration})
                transitions.append({"from": "any", "to": name, "conditions": conditions + [
                    cond("keep_l", "if" if l else "ifNot"), cond("keep_r", "if" if r else "ifNot")]})
        else:
            states.append({"name": state, "animation": clip, "loop": True, "duration": duration})
            transitions.append({"from": "any", "to": state, "conditions": conditions})
        higher.append(parameter)
    idle_conditions = [cond(p, "ifNot") for p in higher]
    if zev:
        for tag, l, r in (("", False, False), ("KeepL", True, False), ("KeepR", False, True), ("KeepLR", True, True)):
            clip_name = "idle" if not tag else "idle_keep_" + {"KeepL": "l", "KeepR": "r", "KeepLR": "lr"}[tag]
            states.append({"name": "Idle" + tag, "animation": clip_name, "loop": True, "duration": 2.0})
            transitions.append({"from": "any", "to": "Idle" + tag, "conditions": idle_conditions + [
                cond("keep_l", "if" if l else "ifNot"), cond("keep_r", "if" if r else "ifNot")]})
    else:
        states.append({"name": "Idle", "animation": "idle", "loop": True, "duration": 2.0})
        transitions.append({"from": "any", "to": "Idle", "conditions": idle_conditions})
    return {"parameters": [{"name": b, "type": "bool"} for b in bools], "defaultState": "Idle",
            "states": states, "transitions": transitions}
