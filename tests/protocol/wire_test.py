"""Talks to build/wire: one answer for each line, also after a failure."""

import subprocess
import sys

TALK = [
    ('encode send_discuss_user_info {"id": 5, "info": "ok"}', "0101050000000102006f6b"),
    ("encode send_discuss_user_info {}", "010000"),
    ('encode send_discuss_user_info {"info": ""}', "0100010000"),
    ('encode recv_show_message {"parameter_list": [null, ""]}', "01000002000001010000"),
    ("encode send_login null", "00"),
    ('encode send_build_up {"build_id": 40000}', "error: send_build_up.build_id: 40000 is not an int16"),
    ('encode send_build_up {"id": 1}', "error: send_build_up: send_build_up has no field id"),
    ("decode recv_login 0101", "error: the body ends inside a value"),
    ("decode recv_nothing 01", "error: there is no class recv_nothing"),
    ("decode send_discuss_user_info 010000", '{"id":0,"info":""}'),
    ("decode proto_chat_battle_info 010000", '{"short_guild_info":null,"short_user_name":null}'),
    ("decode recv_login", "null"),
]

questions = "".join(question + "\n" for question, _ in TALK)
answers = subprocess.run(sys.argv[1], input=questions, capture_output=True, text=True, check=True).stdout.splitlines()
wrong = [f"{question}\n  gave {got}\n  not  {want}" for (question, want), got in zip(TALK, answers, strict=True) if got != want]
sys.exit("\n".join(wrong) or 0)
