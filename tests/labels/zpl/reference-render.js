// Renders label programs with zpl-renderer-js, an independent ZPL renderer, for the label preview's
// comparison tests. Reads a JSON list of {zpl, out, widthMm, heightMm, dpmm} from the file named by
// the first argument and writes each PNG; exits non-zero on the first failure.
const fs = require("fs");
const { ready } = require("zpl-renderer-js");

(async () => {
  const { api } = await ready;
  const jobs = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
  for (const job of jobs) {
    const png = await api.zplToBase64Async(job.zpl, job.widthMm, job.heightMm, job.dpmm);
    fs.writeFileSync(job.out, Buffer.from(png, "base64"));
  }
  process.exit(0);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
